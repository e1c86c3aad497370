# Sourced by the end-to-end scripts (through x_session.sh for an X display): makes a scratch
# folder ($work); everything started goes into pids and ends with the script, and $work is
# removed.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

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
  pids+=($!)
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
  pids+=($!)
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
