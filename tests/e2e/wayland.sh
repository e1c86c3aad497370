#!/usr/bin/env bash
# The real program under Wayland: Weston's headless compositor, a private session bus with its
# accessibility bus, and the program on Qt's Wayland platform. xdotool cannot type into a
# Wayland client, so the test drives the window over AT-SPI, as an assistive tool would: it
# starts, a search lists the right rows, a changed record is saved and the file compared byte for
# byte, and the session's end (kill -TERM) leaves the saved file as it is and keeps the window's
# place remembered from X11, which Wayland neither gives nor tells.
# The headless compositor has no seat (no keyboard, no pointer): the clipboard (which Wayland
# gives only to the client with the keyboard focus) and a link's click cannot be tried here;
# tests/e2e/wayland_seat.sh tries them on Weston's X11 backend, which has a seat.
# Usage: wayland.sh PINDREL. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

pindrel=$(realpath "$1")
source "$(dirname "$0")/session.sh"
needs_wayland dbus-daemon
needs_accessibility_bus

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
weston --backend=headless-backend.so --socket=wayland-pindrel --idle-time=0 \
  >"$work/weston.log" 2>&1 &
keep $!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-pindrel" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-pindrel" ] || fail "Weston did not start: $(cat "$work/weston.log")"
export WAYLAND_DISPLAY=wayland-pindrel QT_QPA_PLATFORM=wayland
start_session_bus
start_accessibility_bus

prog="$work/prog"
mkdir -p "$prog"
cp "$pindrel" "$prog/pindrel"
printf '~^~^~^~linux shell\r\ngrep -i\r\n~^~^~^~linux kernel\r\nmake menuconfig\r\n~^~^~^~rent receipts\r\nbox 3\r\n' \
  > "$prog/notes.pdln"
# A place remembered from an X11 session, which Wayland does not let a client take or tell.
printf '[Position]\nleft=123\ntop=77\n[Misc]\ntask_mode=0\nremind=0\n' > "$prog/pdl.ini"
"$prog/pindrel" >"$work/pindrel.log" 2>&1 </dev/null &
app=$!
keep "$app"

atspi rows >"$work/rows" || fail "the window did not come up: $(cat "$work/pindrel.log")"
grep -q "wayland" <(tr '\0' '\n' < /proc/$app/environ) || fail "not started on Wayland"
[ "$(wc -l < "$work/rows")" = 3 ] || fail "the start lists: $(cat "$work/rows")"

atspi set Search "lin ke"
sleep 0.5
[ "$(atspi rows | head -n1)" = "linux kernel" ] || fail "the search lists: $(atspi rows)"
[ "$(atspi text 'Text of the record')" = "make menuconfig" ] || fail "the shown text: $(atspi text 'Text of the record')"

atspi set "Text of the record" "make nconfig"
atspi press Save
# The saved record goes to the end, after the empty line a store is read with.
printf '~^~^~^~linux shell\r\ngrep -i\r\n~^~^~^~rent receipts\r\nbox 3\r\n\r\n~^~^~^~linux kernel\r\nmake nconfig\r\n' \
  > "$work/expected"
eventually cmp -s "$work/expected" "$prog/notes.pdln" \
  || fail "the store holds: $(od -c "$prog/notes.pdln" | head)"

saved=$(sha256sum < "$prog/notes.pdln")
kill -TERM "$app"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end on SIGTERM"
[ "$(sha256sum < "$prog/notes.pdln")" = "$saved" ] || fail "the end changed the store"
grep -q "^filtern=lin ke" "$prog/pdl.ini" || fail "the settings were not written at the end"
grep -q "^left=123" "$prog/pdl.ini" && grep -q "^top=77" "$prog/pdl.ini" \
  || fail "the remembered place was lost: $(grep -E '^(left|top)=' "$prog/pdl.ini")"
echo "Wayland end-to-end: ok"
