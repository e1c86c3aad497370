# Sourced by the end-to-end scripts (through x_session.sh for an X display): makes a scratch
# folder ($work); everything started is kept (keep PID) and ends with the script, and $work is
# removed.
work=$(mktemp -d)
pids=()
# What the program keeps for the user alone goes to a state folder of the test's own, never the
# real home's.
export XDG_STATE_HOME="$work/state"

# Where the program keeps the changes of the store at $1 when it is stopped: the store's absolute
# path, "%" and "/" written as "%25" and "%2F".
kept_changes_of() {
  local store
  store=$(realpath -m "$1")
  store=${store#/}
  store=${store//%/%25}
  echo "$XDG_STATE_HOME/pindrel/${store//\//%2F}.recovery"
}

# The start time of process $1, or nothing once it has ended (a zombie has ended). A number is
# kept with its start time: numbers come round fast on a busy machine, and by the end the number
# may be another process's.
started_at() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  set -- ${stat##*) }
  [ "$1" = Z ] || echo "${20}"
}
keep() { local pid; for pid; do pids+=("$pid:$(started_at "$pid")"); done; }
running() { [ -n "${1#*:}" ] && [ "$(started_at "${1%%:*}")" = "${1#*:}" ]; }

# The program, told to end, still saves or keeps the typing in $work: each process is waited
# for (5 s, then killed) before anything is removed, the last started first. Copies of the
# program that the bus or another program started count too.
cleanup() {
  local exe entry i
  for exe in $(find /proc/[0-9]*/exe -maxdepth 0 -lname "$work/*" 2>/dev/null); do
    exe=${exe#/proc/}
    keep "${exe%/exe}"
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    entry=${pids[i]}
    running "$entry" || continue
    # It may have ended already; a stopped one is woken to end.
    kill -TERM "${entry%%:*}" 2>/dev/null || true
    kill -CONT "${entry%%:*}" 2>/dev/null || true
    for _ in $(seq 50); do running "$entry" || break; sleep 0.1; done
    if running "$entry"; then
      kill -KILL "${entry%%:*}" 2>/dev/null || true
      for _ in $(seq 20); do running "$entry" || break; sleep 0.1; done
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Runs the command until it succeeds, for up to 10 s, and gives its last status: for what the
# program does a moment after the event that asked for it (a save written on its own thread, a
# box shown), which a fixed pause would miss on a busy machine.
eventually() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  "$@"
}

# Starts a private session bus of the test's own (its services, if any, from the folder $1) and
# points DBUS_SESSION_BUS_ADDRESS at it.
start_session_bus() {
  local services=""
  [ -n "${1:-}" ] && services="<servicedir>$1</servicedir>"
  cat > "$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work</listen>
  $services
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=3 3>"$work/bus.address" \
    2>"$work/bus.log" &
  keep $!
  for _ in $(seq 50); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
  [ -s "$work/bus.address" ] || fail "the session bus did not start: $(cat "$work/bus.log")"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
}

# The accessibility bus of the session (AT-SPI), for the tests that meet the program as a screen
# reader or an assistive tool does; Qt is told to speak on it although no screen reader asked.
# needs_accessibility_bus exits 77 (skipped) when the tools are missing.
atspi_launcher=/usr/libexec/at-spi-bus-launcher
needs_accessibility_bus() {
  [ -x "$atspi_launcher" ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || { echo "skipped: python3-gi with Atspi is not installed"; exit 77; }
}
start_accessibility_bus() {
  "$atspi_launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
  keep $!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
atspi() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@"; }
# Exits 77 (skipped) unless Weston, Qt's Wayland platform and the tools named are installed.
needs_wayland() {
  local tool plugins
  for tool in weston "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
  ls "$plugins"/platforms/libqwayland* >/dev/null 2>&1 \
    || { echo "skipped: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
}
# The desktop's opener as the program meets it: a stand-in xdg-open first on PATH that records
# each address it is asked to open, one a line, in $work/opened.
stand_in_opener() {
  mkdir -p "$work/bin"
  cat > "$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$*" >> "$work/opened"
OPENER
  chmod +x "$work/bin/xdg-open"
  export PATH="$work/bin:$PATH"
}
