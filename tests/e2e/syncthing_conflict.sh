#!/usr/bin/env bash
# The Syncthing harness (syncthing.sh) on its own, without the program: a store written on one
# side reaches the other, a change made while one side's folder is paused arrives once it is
# resumed, and a store changed on both sides while the link is paused comes back as a real
# conflict, twice:
# - the newer modification time wins: the side that changed it last keeps its version under
#   notes.pdln on both sides, whichever device id is the smaller. The other version is renamed
#   on its own side (the same file: its inode and modification time are kept) to
#   notes.sync-conflict-YYYYMMDD-HHMMSS-ID.pdln, where the date and time are when the conflict
#   was met (Syncthing's local time) and ID is the short id of the winning side's device (the
#   one whose change pushed the copy aside), not of the side whose text the copy holds; the copy
#   is then synced to the other side like any new file, so both end with the same files.
# - with the same modification time on both sides the side with the smaller device id wins
#   (sync_tie_winner), the copy named the same way.
# A conflict is forced reliably by pausing the link, changing and rescanning both sides (so that
# each has indexed its own version before it hears of the other's) and resuming: Syncthing then
# sees two concurrent versions. The modification times are set with touch, a few seconds apart,
# so that the winner does not hang on what second the writes fell in.
# A run takes 5 to 6 s on two cores (taskset -c 0,1), 9 to 13 s with both kept busy by four
# other processes: the start (2 to 3 s, Syncthing measures its hashing first), the link's two
# returns (each at once, or after the 5 s of Syncthing's dial loop) and the cleanup (each
# instance takes up to 2 s to end) are most of it.
# Usage: syncthing_conflict.sh. Exits 77 (skipped) when Syncthing, curl or jq is missing.
set -euo pipefail
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/syncthing.sh"
started=$SECONDS

A="$work/a"
B="$work/b"
sync_start "$A" "$B"
dir() { if [ "$1" = a ]; then echo "$A"; else echo "$B"; fi; }
shown() { od -c "$1" | head -n 20; }

printf '~^~^~^~keys\r\ntext\r\n' >"$A/notes.pdln"
sync_rescan a
sync_wait_idle
cmp -s "$A/notes.pdln" "$B/notes.pdln" || fail "b holds $(shown "$B/notes.pdln")"

# While b's folder is paused b takes nothing; resumed, it takes the change.
sync_pause b
printf '~^~^~^~keys\r\ntext\r\n~^~^~^~paused\r\nwritten on a while b paused\r\n' >"$A/notes.pdln"
sync_rescan a notes.pdln
sync_resume b
sync_wait_idle
cmp -s "$A/notes.pdln" "$B/notes.pdln" || fail "after the resume b holds $(shown "$B/notes.pdln")"

# Changes the store on both sides with the link paused, each with its own record and the
# modification time given for the side, and resumes the link; sets copy to the new conflict
# copy's name.
# Usage: conflict WINNER LOSER MTIME_OF_WINNER MTIME_OF_LOSER
conflict() {
  local winner=$1 loser=$2 side before after copies_before stamp inode
  copies_before=$(sync_conflict_copies a)
  sync_pause_link
  for side in a b; do
    cp "$(dir "$side")/notes.pdln" "$work/base"
    printf '~^~^~^~from %s\r\nwritten on %s\r\n' "$side" "$side" >>"$work/base"
    mv "$work/base" "$(dir "$side")/notes.pdln"
    cp "$(dir "$side")/notes.pdln" "$work/version-$side"
  done
  touch -d "@$3" "$(dir "$winner")/notes.pdln"
  touch -d "@$4" "$(dir "$loser")/notes.pdln"
  inode=$(stat -c %i "$(dir "$loser")/notes.pdln")
  sync_rescan a
  sync_rescan b
  before=$(date +%Y%m%d-%H%M%S)
  sync_resume_link
  sync_wait_idle
  after=$(date +%Y%m%d-%H%M%S)

  for side in a b; do
    cmp -s "$(dir "$side")/notes.pdln" "$work/version-$winner" \
      || fail "$side's notes.pdln is not $winner's version: $(shown "$(dir "$side")/notes.pdln")"
  done
  copy=$(comm -13 <(echo "$copies_before") <(sync_conflict_copies "$loser") | grep .) \
    || fail "no new conflict copy on $loser: $(ls -a "$(dir "$loser")")"
  [ "$(echo "$copy" | wc -l)" -eq 1 ] || fail "more than one new conflict copy: $copy"
  [[ "$copy" =~ ^notes\.sync-conflict-([0-9]{8}-[0-9]{6})-$(sync_short_id "$winner")\.pdln$ ]] \
    || fail "the copy is named $copy (a is $(sync_short_id a), b is $(sync_short_id b))"
  stamp=${BASH_REMATCH[1]}
  [[ ! "$stamp" < "$before" && ! "$stamp" > "$after" ]] \
    || fail "the copy's time $stamp is not between $before and $after"
  cmp -s "$(dir "$loser")/$copy" "$work/version-$loser" \
    || fail "the copy is not $loser's version: $(shown "$(dir "$loser")/$copy")"
  [ "$(stat -c %i "$(dir "$loser")/$copy")" = "$inode" ] \
    || fail "the copy is not $loser's own file renamed"
  [ "$(stat -c %Y "$(dir "$loser")/$copy")" = "$4" ] || fail "the copy's modification time changed"
  # Synced to the winner's side as well, as any new file.
  cmp -s "$(dir "$winner")/$copy" "$work/version-$loser" \
    || fail "$winner has no copy of $copy: $(ls -a "$(dir "$winner")")"
  diff -r "$A" "$B" >/dev/null || fail "the two directories differ: $(diff -r "$A" "$B" | head)"
}

# The newer modification time wins even on the side that would lose a tie.
tie=$(sync_tie_winner)
other=$(sync_other "$tie")
now=$(date +%s)
conflict "$other" "$tie" $((now - 100)) $((now - 110))
echo "newer wins: $other ($(sync_short_id "$other")) kept its version over $tie ($(sync_short_id "$tie")): $copy"

# The same modification time on both sides: the smaller device id wins.
conflict "$tie" "$other" $((now - 50)) $((now - 50))
echo "a tie: $tie ($(sync_short_id "$tie")) kept its version over $other ($(sync_short_id "$other")): $copy"

[ "$(sync_conflict_copies a | wc -l)" -eq 2 ] || fail "conflict copies: $(sync_conflict_copies a)"
echo "ok: two instances in sync and two conflicts met in $((SECONDS - started)) s"
