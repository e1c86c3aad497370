#!/usr/bin/env bash
# The real program on a disk too full for its store: a change saved with Ctrl+S does not reach
# the file (told), and then the program is stopped (kill -TERM). The change is kept, before the
# settings are written, in the private state folder, in a file that holds the changed record
# alone; the next start offers it back, and Yes writes it into the store. A file size limit
# stands in for the full disk: a write past it fails as one on a full disk does.
# Usage: kept_changes.sh path/to/pindrel. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"

prog=$(realpath "$work")/prog
mkdir "$prog"
cp "$binary" "$prog/pindrel"
# Today's backups are made already: copies of a store this large would not fit either.
day=$(date +%d)
printf '[Misc]\ntask_mode=0\ndaybak=%s\ndecbak=%s\n' "$day" "${day:0:1}0" > "$prog/pdl.ini"
# About 190 KB of notes; the newest, shown first, is the last.
for i in $(seq 2000); do
  printf '~^~^~^~note %04d\r\nsome text of note %04d, long enough to fill the store quickly\r\n' \
    "$i" "$i"
done > "$prog/notes.pdln"
cp "$prog/notes.pdln" "$work/notes.before"

# Files past 60 KB cannot be written: the store can not, the kept change and the settings can.
cat > "$work/limited" <<LIMITED
#!/usr/bin/env bash
ulimit -f 60
exec "$prog/pindrel"
LIMITED
chmod +x "$work/limited"

start_pindrel "$work/limited"
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 700 400 click 1
sleep 0.3
xdotool key ctrl+End
xdotool type --delay 40 " and more"
xdotool key ctrl+s
answer_box Return
cmp -s "$prog/notes.pdln" "$work/notes.before" || fail "the store changed on a full disk"

kill -TERM "$app"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end at SIGTERM"
grep -q "could not be kept" "$work/pindrel.log" && fail "the change was not kept: $(cat "$work/pindrel.log")"
kept=$(kept_changes_of "$prog/notes.pdln")
[ -f "$kept" ] || fail "nothing was kept: $(ls -la "$XDG_STATE_HOME/pindrel" 2>&1)"
[ "$(stat -c %a "$kept")" = 600 ] || fail "the kept change is not private"
grep -q "some text of note 2000, long enough to fill the store quickly and more" "$kept" \
  || fail "the kept file lacks the change: $(cat -A "$kept")"
# The changed record alone, not the store.
[ "$(grep -c '^~^~^~^~' "$kept")" -eq 2 ] || fail "the kept file holds other records: $(cat -A "$kept")"
[ "$(stat -c %s "$kept")" -lt 1000 ] || fail "the kept file is $(stat -c %s "$kept") bytes"
# Written before the settings.
kept_at=$(stat -c %.9Y "$kept")
settings_at=$(stat -c %.9Y "$prog/pdl.ini")
[[ ! "$settings_at" < "$kept_at" ]] || fail "the settings were written before the kept change"
cmp -s "$prog/notes.pdln" "$work/notes.before" || fail "SIGTERM wrote the store"

# The next start, with room on the disk, offers the change back; Yes writes it.
"$prog/pindrel" >"$work/pindrel.log" 2>&1 </dev/null &
app=$!
keep "$app"
answer_box y
window=$(wait_for_window '^Pindrel 1\.03 ')
[ -n "$window" ] || fail "no window after the kept change was written"
eventually grep -q "some text of note 2000, long enough to fill the store quickly and more" \
  "$prog/notes.pdln" || fail "the kept change was not written"
[ ! -e "$kept" ] || fail "the kept change stayed after Yes"
[ "$(grep -c '^~^~^~^~' "$prog/notes.pdln")" -eq 2000 ] || fail "the store lost or gained records"
close_pindrel
echo "kept changes: ok"
