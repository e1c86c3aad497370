#!/usr/bin/env bash
# The real program with the real X11 clipboard and desktop: rich text copied by another program
# is pasted with Ctrl+V as plain text in the code page and saved, and afterwards the clipboard
# still offers the rich text; a left click on a web address in a record's text hands it to the
# desktop's opener (a stand-in xdg-open first on PATH that records what it was asked).
# Usage: paste_and_links.sh path/to/pindrel path/to/pindrel_clipboard_owner. Exits 77 (skipped)
# when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
owner=$(realpath "$2")
command -v xclip >/dev/null || { echo "skipped: xclip is not installed"; exit 77; }
source "$(dirname "$0")/x_session.sh"

prog="$work/prog"
mkdir -p "$prog"
cp "$binary" "$prog/pindrel"
printf '~^~^~^~links\r\nwww.example.org/e2e is the page\r\n' > "$prog/notes.pdln"
printf '[Misc]\ntask_mode=0\nCodePage=1252\n' > "$prog/pdl.ini"
stand_in_opener

html='<p><b>Bold</b> caf&eacute; &euro; &#322;</p>'
text='Bold café € ł'
"$owner" "$html" "$text" >"$work/owner.log" 2>&1 &
keep $!
for _ in $(seq 50); do
  xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx 'text/html' && break
  sleep 0.1
done
xclip -o -selection clipboard -t TARGETS | grep -qx 'text/html' || fail "no rich text to copy"

start_pindrel "$prog/pindrel"
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

# A left click on the address opens it.
xdotool mousemove --window "$window" 470 113 click 1
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ "$(cat "$work/opened" 2>/dev/null)" = "http://www.example.org/e2e" ] \
  || fail "the link opened '$(cat "$work/opened" 2>/dev/null)'"

# Ctrl+V at the end of the text; the user is told that the code page has no place for one
# character and closes the message; then Ctrl+S.
xdotool key ctrl+End Return ctrl+v
answer_box Return
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key ctrl+s
printf '~^~^~^~links\r\nwww.example.org/e2e is the page\r\nBold caf\xe9 \x80 ?\r\n' > "$work/expected"
eventually cmp -s "$work/expected" "$prog/notes.pdln" \
  || fail "the store holds: $(od -c "$prog/notes.pdln" | head)"

# The clipboard offers the rich text and the full plain text again.
[ "$(xclip -o -selection clipboard -t text/html)" = "$html" ] \
  || fail "the clipboard's rich text is '$(xclip -o -selection clipboard -t text/html)'"
[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "$text" ] \
  || fail "the clipboard's text is '$(xclip -o -selection clipboard -t UTF8_STRING)'"
ls "${XDG_RUNTIME_DIR}/pdl.tmp" >/dev/null 2>&1 && fail "the clipboard snapshot was left behind"

close_pindrel
echo "paste and links end-to-end: ok"
