#!/usr/bin/env bash
# The real program under Wayland with a seat. Weston's headless compositor has no keyboard and
# no pointer, so this test runs Weston's X11 backend on a virtual X display (Xvfb), whose
# keyboard and pointer become the compositor's seat, with the kiosk shell, which shows the window
# over the whole output. Over AT-SPI and the pointer:
# - a left click on a web address in a record's text hands it to the desktop's opener (a
#   stand-in xdg-open first on PATH that records what it was asked);
# - another program (Qt, on Wayland) holds rich text and its plain form on the clipboard; the
#   Paste button pastes the plain text in the store's code page, the record is saved and the
#   file compared byte for byte, and the clipboard offers both forms again afterwards.
# Usage: wayland_seat.sh PINDREL CLIPBOARD_OWNER. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

pindrel=$(realpath "$1")
owner=$(realpath "$2")
source "$(dirname "$0")/session.sh"
needs_wayland Xvfb xdotool wl-paste dbus-daemon
needs_accessibility_bus

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
keep $!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
x_display=":$(head -n1 "$work/display")"
DISPLAY=$x_display weston --backend=x11-backend.so --shell=kiosk-shell.so \
  --socket=wayland-pindrel --idle-time=0 --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
keep $!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-pindrel" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-pindrel" ] || fail "Weston did not start: $(cat "$work/weston.log")"
unset DISPLAY
export WAYLAND_DISPLAY=wayland-pindrel QT_QPA_PLATFORM=wayland
start_session_bus
start_accessibility_bus

prog="$work/prog"
mkdir -p "$prog"
cp "$pindrel" "$prog/pindrel"
printf '~^~^~^~links\r\nwww.example.org/e2e is the page\r\n' > "$prog/notes.pdln"
printf '[Misc]\ntask_mode=0\nremind=0\nCodePage=1252\n' > "$prog/pdl.ini"
stand_in_opener

html='<p><b>Bold</b> caf&eacute; &euro;</p>'
text='Bold café €'
"$owner" "$html" "$text" >"$work/owner.log" 2>&1 &
keep $!
for _ in $(seq 50); do
  wl-paste --list-types 2>/dev/null | grep -qx 'text/html' && break
  sleep 0.1
done
wl-paste --list-types | grep -qx 'text/html' || fail "no rich text to copy: $(cat "$work/owner.log")"

"$prog/pindrel" >"$work/pindrel.log" 2>&1 </dev/null &
app=$!
keep "$app"
atspi rows >"$work/rows" || fail "the window did not come up: $(cat "$work/pindrel.log")"
grep -q "wayland" <(tr '\0' '\n' < /proc/$app/environ) || fail "not started on Wayland"

# The window fills the output, which is the X display's only window: the text's place in the
# window is its place on the display.
read -r x y _ < <(atspi place 'Text of the record')
DISPLAY=$x_display xdotool mousemove $((x + 30)) $((y + 10)) click 1
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ "$(cat "$work/opened" 2>/dev/null)" = "http://www.example.org/e2e" ] \
  || fail "the link opened '$(cat "$work/opened" 2>/dev/null)'"

atspi end 'Text of the record'
atspi press Paste
sleep 0.5
atspi press Save
printf '~^~^~^~links\r\nwww.example.org/e2e is the pageBold caf\xe9 \x80\r\n' > "$work/expected"
eventually cmp -s "$work/expected" "$prog/notes.pdln" \
  || fail "the store holds: $(od -c "$prog/notes.pdln" | head)"
# The clipboard offers the rich text and the plain text again, as the other program left them.
[ "$(wl-paste --no-newline --type text/html)" = "$html" ] \
  || fail "the clipboard offers $(wl-paste --list-types | tr '\n' ' ')"
[ "$(wl-paste --no-newline --type text/plain)" = "$text" ] \
  || fail "the clipboard's text is '$(wl-paste --no-newline --type text/plain)'"
ls "$XDG_RUNTIME_DIR/pdl.tmp" >/dev/null 2>&1 && fail "the clipboard snapshot was left behind"
echo "Wayland with a seat: ok"
