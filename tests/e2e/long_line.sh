#!/usr/bin/env bash
# The real program showing a record of one line of 50 MB, and Search Text marking "aaa" in a
# line of a million letters a: each time a SIGTERM (logging out) ends it within seconds, the
# store untouched and what was typed kept for the next start.
# Usage: long_line.sh path/to/pindrel. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"

prog="$work/prog"
mkdir "$prog"
cp "$binary" "$prog/pindrel"

# Sends SIGTERM and waits up to 5 s for the program to end.
end_session() {
  kill -TERM "$app"
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "$1: the program did not end at SIGTERM"
  return 0
}

# 1. The long line is the record shown at start-up; the session ends while it fills in.
{
  printf '~^~^~^~long\r\n'
  # yes ends by the broken pipe once head has its bytes.
  yes 'note shell kernel meeting tomorrow' | tr '\n' ' ' | head -c 50000000 || true
  printf '\r\n'
} > "$prog/notes.pdln"
cp "$prog/notes.pdln" "$work/notes.before"
start_pindrel "$prog/pindrel"
sleep 0.5
end_session "a 50 MB line"
cmp -s "$prog/notes.pdln" "$work/notes.before" || fail "SIGTERM wrote the store of the long line"

# 2. Search Text ticked (from the search box, Tab reaches the box), "aaa" searched: the record
# is listed by its text alone and shown with its marks. A letter typed at its end, then the
# session ends.
{
  printf '~^~^~^~run\r\n'
  head -c 1000000 /dev/zero | tr '\0' a
  printf '\r\n'
} > "$prog/notes.pdln"
cp "$prog/notes.pdln" "$work/notes.before"
start_pindrel "$prog/pindrel"
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+f Tab space
sleep 0.5
xdotool key ctrl+f
xdotool type --delay 60 "aaa"
sleep 2
xdotool mousemove --window "$window" 700 400 click 1
sleep 0.3
xdotool key ctrl+End
xdotool type --delay 40 "kept"
sleep 0.3
end_session "the marks of a million letters"
cmp -s "$prog/notes.pdln" "$work/notes.before" || fail "SIGTERM wrote the store of the run"
grep -q "aaakept" "$(kept_changes_of "$prog/notes.pdln")" 2>/dev/null \
  || fail "what was typed into the marked record was not kept"
echo "long line: ok"
