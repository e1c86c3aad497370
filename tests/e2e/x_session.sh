# Sourced by the end-to-end scripts: checks the tools, makes a scratch folder ($work), and starts
# a virtual X display with a small window manager for the real program. Everything started is
# kept and ends with the script, and $work is removed.
for tool in Xvfb xdotool wmctrl openbox xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# A free display number, chosen by the server itself.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
keep $!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

openbox >"$work/openbox.log" 2>&1 &
keep $!
sleep 1

# Waits up to 20 s for a shown window whose title matches the pattern $1 and prints its id, or
# nothing when none came. The main window's title is the program's name and the file; a message
# box has the name alone ('^Pindrel 1\.03$').
wait_for_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.2
  done
  echo "$id"
}

# Starts the program at $1 and waits for its main window: sets app (its pid) and window.
start_pindrel() {
  "$1" >"$work/pindrel.log" 2>&1 </dev/null &
  app=$!
  keep "$app"
  window=$(wait_for_window '^Pindrel 1\.03')
  [ -n "$window" ] || fail "no window appeared: $(cat "$work/pindrel.log")"
}

# Answers the message box the program shows (titled with its name alone) with the keys given,
# once it is there, and waits for it to go.
answer_box() {
  local box
  box=$(wait_for_window '^Pindrel 1\.03$')
  [ -n "$box" ] || fail "no message box to answer with $*"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key "$@"
  for _ in $(seq 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Pindrel 1\.03$' 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  fail "the message box stayed after $*"
}

# The titles of the windows process $1 shows, between bars: a message box is titled with the
# program's name alone.
shown_titles() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$1" --name '' 2>/dev/null); do
    printf '|%s|' "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# Closes the window as the window manager's close button does and waits for the program to end.
close_pindrel() {
  wmctrl -i -c "$window"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not close; it shows $(shown_titles "$app")"
  return 0
}

