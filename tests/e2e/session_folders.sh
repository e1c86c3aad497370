#!/usr/bin/env bash
# The real program where the session gives it less than usual. Without XDG_RUNTIME_DIR it makes
# its private folder itself (the owner's alone, under the temporary folder, gone after the
# close). A second start from another working folder and without a display hands its search
# over to the running window. A second start against a first one that no longer answers
# (stopped) gives up and says so in a message box, not only on the terminal; without a display
# and no window running, the start says so on the terminal and ends.
# Usage: session_folders.sh path/to/pindrel. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"

prog="$work/prog"
mkdir "$prog" "$work/tmp"
cp "$binary" "$prog/pindrel"
printf '~^~^~^~alpha\r\nA\r\n' > "$prog/notes.pdln"
printf '[Misc]\ntask_mode=0\n' > "$prog/pdl.ini"
unset XDG_RUNTIME_DIR
export TMPDIR="$work/tmp"

start_pindrel "$prog/pindrel"
private=$(find "$work/tmp" -maxdepth 1 -name 'pindrel-*' -type d)
[ "$(echo "$private" | grep -c .)" -eq 1 ] || fail "no private folder: $(ls -la "$work/tmp")"
[ "$(stat -c %a "$private")" = 700 ] || fail "the private folder is $(stat -c %a "$private")"

# From another working folder, without XDG_RUNTIME_DIR and without a display: the running
# window is found and takes the search; nothing else is made.
mkdir "$work/elsewhere"
status=0
(cd "$work/elsewhere" && timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$prog/pindrel" --search alpha) \
  >"$work/handed.log" 2>&1 </dev/null || status=$?
[ "$status" -eq 0 ] || fail "the second start without a display ended with $status: $(cat "$work/handed.log")"
[ ! -s "$work/handed.log" ] || fail "the second start said: $(cat "$work/handed.log")"
windows=$(xdotool search --onlyvisible --name '^Pindrel 1\.03' 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows after the second start"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the second start left $(ls -A "$work/elsewhere")"
[ "$(find "$work/tmp" -maxdepth 1 -name 'pindrel-*' | grep -c .)" -eq 1 ] \
  || fail "the second start made a folder: $(ls -la "$work/tmp")"
[ "$(find "$prog" -maxdepth 1 -name '.pdl.ini.lock' -perm 600 | grep -c .)" -eq 1 ] \
  || fail "no private lock beside the settings: $(ls -la "$prog")"

# The first one stopped: the second waits for its answer, then tells why it does not start.
kill -STOP "$app"
started=$(date +%s)
"$prog/pindrel" >"$work/second.log" 2>&1 </dev/null &
second=$!
keep "$second"
box=$(wait_for_window '^Pindrel 1\.03$')
[ -n "$box" ] || fail "the second start showed no message: $(cat "$work/second.log")"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
status=0
wait "$second" || status=$?
[ "$status" -eq 1 ] || fail "the second start ended with $status"
grep -q "does not answer" "$work/second.log" || fail "the terminal was not told: $(cat "$work/second.log")"
echo "a second start against a stopped one: told in $(($(date +%s) - started)) s"

kill -CONT "$app"
close_pindrel
[ ! -e "$private" ] || fail "the private folder stayed after the close"
grep -qx 'filtern=alpha' "$prog/pdl.ini" \
  || fail "the handed search was not in the search box: $(cat "$prog/pdl.ini")"

# No window runs and there is no display: told on the terminal, ended without a crash.
status=0
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$prog/pindrel" >"$work/alone.log" 2>&1 </dev/null \
  || status=$?
[ "$status" -eq 1 ] || fail "a start without a display ended with $status: $(cat "$work/alone.log")"
grep -q "no display" "$work/alone.log" || fail "the terminal was not told: $(cat "$work/alone.log")"
echo "session folders: ok"
