#!/usr/bin/env bash
# The real program with its notes store in a folder that Syncthing keeps in step with another
# one: the program's side saves a change of one record while the link is down, the other side
# changes another record and adds one, later; when the link is back Syncthing keeps the other
# side's version under notes.pdln and renames the program's to a conflict copy. The program
# must take in the other side's version, merge the copy into it, tell the user, move the copy
# into its backup folder, and lose nothing of either side; the merged store then reaches the
# other side.
# Usage: syncthing_window.sh path/to/pindrel. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/syncthing.sh"

prog="$work/prog"
A="$work/a"
B="$work/b"
mkdir -p "$prog" "$A" "$B"
cp "$binary" "$prog/pindrel"
printf '~^~^~^~alpha\r\nfirst\r\n~^~^~^~bravo\r\nsecond\r\n~^~^~^~charlie\r\nthird\r\n' > "$A/notes.pdln"
printf '[Misc]\ntask_mode=0\n[Path]\npdln_path=%s\n' "$A/notes.pdln" > "$prog/pdl.ini"
sync_start "$A" "$B"
sync_rescan a
sync_wait_idle
cmp -s "$A/notes.pdln" "$B/notes.pdln" || fail "the store did not reach the other side"

start_pindrel "$prog/pindrel"
sync_pause_link

# The program's side: the first record, shown at start, gets a line more and is saved.
sleep 0.5
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 700 400 click 1
sleep 0.3
xdotool key ctrl+End Return
xdotool type --delay 30 "typed on a"
xdotool key ctrl+s
eventually grep -q "typed on a" "$A/notes.pdln" || fail "the save did not reach the file"

# The other side, a little later: another record changed, and one added.
printf '~^~^~^~alpha\r\nfirst\r\n~^~^~^~bravo\r\nsecond, changed on b\r\n~^~^~^~charlie\r\nthird\r\n~^~^~^~delta\r\nadded on b\r\n' \
  > "$work/theirs"
mv "$work/theirs" "$B/notes.pdln"
touch -d "@$(( $(date +%s) + 60 ))" "$B/notes.pdln"
sync_rescan a
sync_rescan b
sync_resume_link
sync_wait_idle

# The program tells what it merged; Return closes the message.
answer_box Return
copy_in_backup() { compgen -G "$prog/Backup/notes.sync-conflict-*.pdln" >/dev/null; }
eventually copy_in_backup || fail "no conflict copy in the backup folder: $(ls -a "$prog/Backup" "$A")"
[ -z "$(sync_conflict_copies a)" ] || fail "the copy is still beside the store: $(sync_conflict_copies a)"
for text in "typed on a" "second, changed on b" "~^~^~^~charlie" "added on b"; do
  grep -q -- "$text" "$A/notes.pdln" || fail "\"$text\" was lost: $(od -c "$A/notes.pdln" | head -30)"
done

# The merged store reaches the other side, and the copy goes there too.
sync_rescan a
sync_wait_idle
eventually cmp -s "$A/notes.pdln" "$B/notes.pdln" \
  || fail "the other side holds $(od -c "$B/notes.pdln" | head -20)"
[ -z "$(sync_conflict_copies b)" ] || fail "the other side keeps the copy: $(sync_conflict_copies b)"
close_pindrel
echo "syncthing window: ok"
