#!/usr/bin/env bash
# The real program where the session gives it less than usual. Without XDG_RUNTIME_DIR it makes
# its private folder itself (the owner's alone, under the temporary folder, gone after the
# close). A second start against a first one that no longer answers (stopped) gives up and says
# so in a message box, not only on the terminal.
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
echo "session folders: ok"
