#!/usr/bin/env bash
# The real program takes back a delete after a restart: a record deleted with the Delete button
# (and Yes), the program closed and started again, then Ctrl+Z in the list. The store's file is
# then byte for byte what it was before the delete, and the history is a private file in the
# user's state folder.
# Usage: undo_after_restart.sh path/to/pindrel. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"

prog=$(realpath "$work")/prog
mkdir "$prog"
cp "$binary" "$prog/pindrel"
day=$(date +%d)
printf '[Misc]\ntask_mode=0\ndaybak=%s\ndecbak=%s\n' "$day" "${day:0:1}0" > "$prog/pdl.ini"
# Written as the program writes a store, its last line empty; large enough for the history to
# hold a few changes (it keeps no more bytes than the store).
{
  for i in $(seq 60); do
    printf '~^~^~^~note %02d\r\ntext of note %02d, with a few more words in it\r\n' "$i" "$i"
  done
  printf '\r\n'
} > "$prog/notes.pdln"
cp "$prog/notes.pdln" "$work/notes.before"

activate() {
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}
file_is() { cmp -s "$prog/notes.pdln" "$1"; }
file_differs() { ! cmp -s "$prog/notes.pdln" "$1"; }
history_file() { ls "$XDG_STATE_HOME"/pindrel/notes.pdln-*.history 2>/dev/null | head -n1; }
history_is_there() { [ -n "$(history_file)" ]; }

start_pindrel "$prog/pindrel"
activate
# A record of the list, then the tool bar's Delete button, and Yes.
xdotool mousemove --window "$window" 224 402 click 1
xdotool mousemove --window "$window" 448 43 click 1
answer_box y
eventually file_differs "$work/notes.before" || fail "the delete did not reach the file"
cp "$prog/notes.pdln" "$work/notes.deleted"
[ "$(grep -c '^~^~^~^~' "$work/notes.deleted")" -eq 59 ] || fail "not one record deleted"
eventually history_is_there || fail "no history in $XDG_STATE_HOME/pindrel"
[ "$(stat -c %a "$(history_file)")" = 600 ] || fail "the history is not private"
close_pindrel

start_pindrel "$prog/pindrel"
activate
xdotool mousemove --window "$window" 224 402 click 1
xdotool key ctrl+z
eventually file_is "$work/notes.before" \
  || fail "after Undo the file differs: $(diff <(cat -A "$work/notes.before") <(cat -A "$prog/notes.pdln") | head)"
close_pindrel
echo "undo after a restart: ok"
