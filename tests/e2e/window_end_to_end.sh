#!/usr/bin/env bash
# The real program as a user meets it: copied into a fresh program folder with sample stores and
# a settings file, started on a virtual X display under a small window manager, started a second
# time (which hands over to the first and ends), given a search by the keyboard, the listed
# records exported and handed to the desktop's opener, a record changed
# and saved with Ctrl+S, another change dropped at the close question. Then the files it wrote are
# checked: the store, the settings, and the backups with the recurrence pass applied.
# Usage: window_end_to_end.sh path/to/pindrel. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"

prog="$work/prog"
mkdir "$prog"
cp "$binary" "$prog/pindrel"

# A done weekly task that was due a week ago moves on to today; the other task stays.
week_ago=$(date -d '-7 day' +%Y%m%d)
weekday=$(date -d '-7 day' +%u)
today=$(date +%Y%m%d)
day=$(date +%d)
decade="${day:0:1}0"
printf '~^~^~^~weekly report~-~-~-~%s,%s,,2,1,1,1,1,3,0,,,,,,\r\nsend it\r\n~^~^~^~renew passport~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\n' \
  "$week_ago" "$weekday" > "$prog/tasks.pdlt"
printf '~^~^~^~linux shell\r\ngrep -i\r\n' > "$prog/notes.pdln"
printf '[Misc]\ntask_mode=1\n' > "$prog/pdl.ini"
cp "$prog/tasks.pdlt" "$work/tasks.before"

stand_in_opener

start_pindrel "$prog/pindrel"
title=$(xdotool getwindowname "$window")
[ "$title" = "Pindrel 1.03      $prog/tasks.pdlt" ] || fail "caption is '$title'"

# A second start with the same files hands over to the running program and ends.
"$prog/pindrel" >"$work/second.log" 2>&1 </dev/null &
second=$!
keep "$second"
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "a second start did not end"
wait "$second" || fail "a second start failed: $(cat "$work/second.log")"
windows=$(xdotool search --onlyvisible --name '^Pindrel 1\.03' 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows after a second start"
kill -0 "$app" 2>/dev/null || fail "the first program ended at the second start"

# Click into the search box (top left of the window, under the menu and tool bar) and type.
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 60 85 click 1
sleep 0.3
xdotool type --delay 60 "rep"
sleep 0.5
# Start-up and searching write no store.
cmp -s "$prog/tasks.pdlt" "$work/tasks.before" || fail "the tasks file was written"

# File > Export (the last item but one) with the search typed: the listed task, moved on to
# today, without its options, handed to the desktop.
xdotool mousemove --window "$window" 20 10 click 1
sleep 0.5
xdotool key Up Up Return
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ "$(cat "$work/opened" 2>/dev/null)" = "file://$prog/pdltmp.txt" ] \
  || fail "the export opened '$(cat "$work/opened" 2>/dev/null)'"
printf '%s\r\nweekly report\r\n\r\nsend it\r\n' "$(printf '=%.0s' $(seq 70))" \
  | cmp -s - "$prog/pdltmp.txt" || fail "the export holds: $(cat -A "$prog/pdltmp.txt")"

# The shown task gets a line more and is saved with Ctrl+S: it moves to the end of the file.
xdotool mousemove --window "$window" 700 400 click 1
sleep 0.3
xdotool key ctrl+End Return
xdotool type --delay 40 "by noon"
xdotool key ctrl+s
printf '~^~^~^~weekly report~-~-~-~%s,%s,,2,1,1,1,0,2,0,,,,,,\nsend it\nby noon\n' "$today" "$weekday" \
  > "$work/expected"
saved_at_the_end() {
  tail -n 3 "$prog/tasks.pdlt" | tr -d '\r' > "$work/saved"
  cmp -s "$work/expected" "$work/saved"
}
eventually saved_at_the_end || fail "the saved record is not at the end: $(cat "$work/saved")"
cp "$prog/tasks.pdlt" "$work/tasks.saved"

# A change left unsaved is asked about at close; No drops it. The save gave the list the focus,
# so the typing goes back into the editor first.
xdotool mousemove --window "$window" 700 400 click 1
sleep 0.3
xdotool key ctrl+End
xdotool type --delay 40 " or later"
wmctrl -i -c "$window"
answer_box n
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not close"
cmp -s "$prog/tasks.pdlt" "$work/tasks.saved" || fail "No at the close question wrote the tasks file"

ini="$prog/pdl.ini"
grep -qx 'filtert=rep' "$ini" || fail "the typed search is not in the settings: $(cat "$ini")"
for key in left top widtht height HLinesW KeysW Col2W task_mode autosave filtern \
           pdln_path pdlt_path FontName Color CharSet Size Style BGColor; do
  grep -q "^$key=" "$ini" || fail "settings lack $key"
done
grep -qx "daybak=$day" "$ini" || fail "daybak is not $day"

backup="$prog/Backup/${day}_tasks.pdlt"
[ -f "$backup" ] || fail "no daily backup $backup"
grep -q "^~^~^~^~weekly report~-~-~-~$today,$weekday,,2,1,1,1,0," "$backup" \
  || fail "the backup lacks the moved task: $(cat "$backup")"
[ -f "$prog/Backup/${day}_notes.pdln" ] || fail "no daily notes backup"
if [ "$decade" != "00" ]; then
  [ -f "$prog/Backup/${decade}__tasks.pdlt" ] || fail "no ten-day backup"
fi
cmp -s "$prog/tasks.pdlt" "$work/tasks.saved" || fail "the answer No wrote the tasks file"

# Logging out (SIGTERM) with a change typed and autosave off: the program ends at once, the store
# unwritten, the typing kept in the private state folder; the next start offers it back, and Yes
# puts it on screen to be saved.
start_pindrel "$prog/pindrel"
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 700 400 click 1
sleep 0.3
xdotool key ctrl+End
xdotool type --delay 40 " kept"
sleep 0.3
kill -TERM "$app"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end at SIGTERM"
cmp -s "$prog/tasks.pdlt" "$work/tasks.saved" || fail "SIGTERM wrote the tasks file"
kept=$(kept_changes_of "$prog/tasks.pdlt")
grep -q " kept" "$kept" 2>/dev/null || fail "the typing was not kept: $(ls -la "$XDG_STATE_HOME/pindrel")"
[ "$(stat -c %a "$kept")" = 600 ] || fail "the kept typing is not private"
[ "$(stat -c %a "$XDG_STATE_HOME/pindrel")" = 700 ] || fail "the state folder is not private"
[ ! -e "$prog/tasks.pdlt.recovery" ] || fail "the typing was kept beside the store"

"$prog/pindrel" >"$work/pindrel.log" 2>&1 </dev/null &
app=$!
keep "$app"
box=$(wait_for_window '^Pindrel 1\.03$')
[ -n "$box" ] || fail "the next start did not offer the kept typing"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key y
window=$(wait_for_window '^Pindrel 1\.03 ')
[ -n "$window" ] || fail "no window after the kept typing was put back"
[ ! -e "$kept" ] || fail "the kept typing stayed after Yes"
sleep 0.5
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 700 400 click 1
xdotool key ctrl+s
eventually grep -q " kept" "$prog/tasks.pdlt" \
  || fail "the kept typing was not saved: $(cat "$prog/tasks.pdlt")"
close_pindrel
echo "end-to-end: ok"
