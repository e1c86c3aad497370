#!/usr/bin/env bash
# Reminders of tasks that need attention, through a notification service of the test's own on a
# private session bus (it logs each Notify call as a line of JSON, plays the user who chooses
# or dismisses a notification, and, as dunst does, leaves a chosen notification on screen until
# the program closes it). Under Xvfb: the window's start sends one reminder, choosing it
# brings the window forward on the red tasks and closes it, a second start the same day sends
# none; `pindrel --remind` sends the same reminder, writes nothing else and ends when the
# notification goes; its chosen notification opens the window on the red tasks and is closed
# before --remind ends; a notification still shown when --remind is told to end or the window
# closes is closed too; remind=0 sends nothing; and without a notification service nothing fails.
# Usage: reminders.sh PINDREL NOTIFICATION_SERVER WINDOW_COLOURS. Exits 77 when a tool is missing.
set -euo pipefail

pindrel=$(realpath "$1")
server=$(realpath "$2")
colours=$(realpath "$3")
for tool in dbus-daemon gdbus; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/x_session.sh"

# The program in a writable folder of its own: the stores and settings lie beside it.
prog="$work/prog"
mkdir -p "$prog"
cp "$pindrel" "$prog/pindrel"
day() { date -d "$1 days" +%Y%m%d; }
# Red: due in two days with three red days, and one overdue. Turned yellow today: due in ten
# days with ten yellow days (its name holds markup characters). Yellow since two days, white and
# done: not named.
printf '%s\r\n' \
  "~^~^~^~pay rent~-~-~-~$(day 2),,,7,3,0,0,0,0,0,,,,,," bank \
  "~^~^~^~file taxes~-~-~-~$(day -1),,,5,2,0,0,0,0,0,,,,,," forms \
  "~^~^~^~water plants <&>~-~-~-~$(day 10),,,10,1,0,0,0,0,0,,,,,," \
  "~^~^~^~book dentist~-~-~-~$(day 10),,,12,1,0,0,0,0,0,,,,,," \
  "~^~^~^~renew passport~-~-~-~$(day 100),,,30,10,0,0,0,0,0,,,,,," \
  "~^~^~^~old report~-~-~-~$(day 1),,,5,2,0,0,1,0,0,,,,,," > "$prog/tasks.pdlt"
printf '~^~^~^~first note\r\ntext\r\n' > "$prog/notes.pdln"
printf '[Misc]\ntask_mode=0\n' > "$prog/pdl.ini"

start_session_bus

log="$work/notify.log"
: > "$log"
"$server" "$log" --markup --keeps-chosen 2>"$work/server.log" &
server_pid=$!
keep "$server_pid"
for _ in $(seq 50); do
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.freedesktop.Notifications 2>/dev/null |
    grep -q true && break
  sleep 0.1
done

notifications() { wc -l < "$log"; }
wait_for_notifications() {  # N: waits up to 10 s for the log to hold N calls
  for _ in $(seq 100); do [ "$(notifications)" -ge "$1" ] && return 0; sleep 0.1; done
  fail "$1 notifications expected, $(notifications) sent: $(cat "$log")"
}
user() {  # METHOD ID: the user's doing on the notification
  gdbus call --session --dest org.freedesktop.Notifications \
    --object-path /org/freedesktop/Notifications \
    --method "org.freedesktop.Notifications.$1" "$2" >/dev/null
}
# The ids of the notifications on screen, as "[uint32 3]"; "[]" for none.
on_screen() {
  gdbus call --session --dest org.freedesktop.Notifications \
    --object-path /org/freedesktop/Notifications \
    --method org.freedesktop.Notifications.Shown | sed 's/^(\(@au \)\{0,1\}\(.*\),)$/\2/'
}
nothing_on_screen() { [ "$(on_screen)" = "[]" ]; }
shows() { [ "$(on_screen)" = "[uint32 $1]" ]; }  # ID: that one alone is on screen
id_of() { sed 's/.*"id":\([0-9]*\).*/\1/' <<<"$1"; }
# Pixels of the list's yellow and red rows in the window, as "yellow red". The filter buttons
# are drawn in their colours too (a few hundred pixels): a listed row is more than $row pixels.
row=1500
task_colours() {
  sleep 0.5
  "$colours" "$window" 253,253,192 254,192,192 | paste -sd' '
}
files_but_memory() {
  (cd "$prog" && find . -path ./pdl.reminded -prune -o -type f -print0 | sort -z |
     xargs -0 sha256sum; find . | sort)
}

# The window's start: one reminder, red tasks first, then the one turned yellow today.
start_pindrel "$prog/pindrel"
wait_for_notifications 1
first=$(sed -n 1p "$log")
app_id=$(sed -n 's/.*"desktop_entry":"\([^"]*\)".*/\1/p' <<<"$first")
[ -n "$app_id" ] || fail "no desktop entry in $first"
for expected in '"summary":"3 tasks need attention"' \
                '"body":"• file taxes\n• pay rent\n• water plants &lt;&amp;&gt;"' \
                '"actions":["default","Show the tasks"]' '"app_name":"Pindrel"' \
                "\"app_icon\":\"$app_id\"" '"expire_timeout":-1' '"replaces_id":0'; do
  [[ "$first" == *"$expected"* ]] || fail "the reminder lacks $expected: $first"
done
# The service logs a call before it answers, and the program keeps its memory on the answer.
for _ in $(seq 50); do [ -e "$prog/pdl.reminded" ] && break; sleep 0.1; done
[ "$(stat -c %a "$prog/pdl.reminded")" = 600 ] || fail "the memory of the reminder is not private"
grep -q "rent\|taxes" "$prog/pdl.reminded" && fail "the memory of the reminder names tasks"
echo "the window's start sent: $first"

# Choosing it brings the window forward in the tasks mode, listing only the red tasks.
xdotool windowminimize --sync "$window"
shows "$(id_of "$first")" || fail "the reminder is not on screen: $(on_screen)"
user Choose "$(id_of "$first")"
for _ in $(seq 50); do
  [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$window" ] && break
  sleep 0.1
done
[ "$(xdotool getactivewindow 2>/dev/null || true)" = "$window" ] \
  || fail "the chosen reminder did not bring the window forward"
xdotool getwindowname "$window" | grep -q 'tasks\.pdlt$' || fail "not in the tasks mode"
eventually nothing_on_screen || fail "the chosen reminder stayed on screen: $(on_screen)"
read -r yellow red < <(task_colours)
[ "$red" -gt $row ] && [ "$yellow" -lt $row ] \
  || fail "not the red tasks alone: $yellow yellow and $red red pixels"
close_pindrel
grep -q '^task_mode=1' "$prog/pdl.ini" || fail "the tasks mode was not kept at the close"

# A second start the same day sends nothing: the same tasks were announced today.
start_pindrel "$prog/pindrel"
read -r yellow red < <(task_colours)
[ "$yellow" -gt $row ] || fail "a start without the reminder chosen should list every colour"
sleep 2
[ "$(notifications)" -eq 1 ] || fail "a second reminder the same day: $(cat "$log")"
close_pindrel

# --remind the same day sends nothing and ends at once.
timeout 10 "$prog/pindrel" --remind || fail "--remind failed when nothing was due"
[ "$(notifications)" -eq 1 ] || fail "--remind repeated today's reminder"

# Another day's memory: --remind sends the same reminder, writes nothing but its memory, and
# ends when the notification is dismissed.
echo "19990101 0000000000000000" > "$prog/pdl.reminded"
before=$(files_but_memory)
"$prog/pindrel" --remind >"$work/remind.log" 2>&1 &
remind=$!
keep "$remind"
wait_for_notifications 2
second=$(sed -n 2p "$log")
[ "$(sed 's/"id":[0-9]*,//' <<<"$second")" = "$(sed 's/"id":[0-9]*,//' <<<"$first")" ] \
  || fail "--remind sent another reminder than the window: $second"
kill -0 "$remind" 2>/dev/null || fail "--remind ended before its notification was dismissed"
user Dismiss "$(sed 's/.*"id":\([0-9]*\).*/\1/' <<<"$second")"
for _ in $(seq 50); do kill -0 "$remind" 2>/dev/null || break; sleep 0.1; done
kill -0 "$remind" 2>/dev/null && fail "--remind did not end with its notification"
wait "$remind" || fail "--remind failed: $(cat "$work/remind.log")"
[ "$(files_but_memory)" = "$before" ] || fail "--remind changed files"
grep -q "^$(day 0) " "$prog/pdl.reminded" || fail "--remind did not keep today's reminder"

# --remind's notification chosen: the window starts on the red tasks.
printf '[Misc]\ntask_mode=0\n' > "$prog/pdl.ini"
rm "$prog/pdl.reminded"
"$prog/pindrel" --remind >"$work/remind.log" 2>&1 &
remind=$!
keep "$remind"
wait_for_notifications 3
user Choose "$(id_of "$(sed -n 3p "$log")")"
for _ in $(seq 50); do kill -0 "$remind" 2>/dev/null || break; sleep 0.1; done
kill -0 "$remind" 2>/dev/null && fail "--remind did not end when its notification was chosen"
# Closed before --remind ended: a second click would find nobody to bring up the window.
nothing_on_screen || fail "--remind ended with its chosen notification on screen: $(on_screen)"
window=$(wait_for_window 'tasks\.pdlt$')
[ -n "$window" ] || fail "choosing --remind's notification opened no window on the tasks"
app=$(xdotool getwindowpid "$window")
keep "$app"
read -r yellow red < <(task_colours)
[ "$red" -gt $row ] && [ "$yellow" -lt $row ] \
  || fail "--remind's window is not on the red tasks: $yellow yellow and $red red pixels"
[ "$(notifications)" -eq 3 ] || fail "the window repeated the reminder --remind sent"
close_pindrel

# --remind told to end (logging out) while its notification is shown: it is closed first.
rm "$prog/pdl.reminded"
"$prog/pindrel" --remind >"$work/remind.log" 2>&1 &
remind=$!
keep "$remind"
wait_for_notifications 4
for _ in $(seq 50); do [ -e "$prog/pdl.reminded" ] && break; sleep 0.1; done
shows "$(id_of "$(sed -n 4p "$log")")" || fail "--remind's reminder is not on screen: $(on_screen)"
kill -TERM "$remind"
for _ in $(seq 50); do kill -0 "$remind" 2>/dev/null || break; sleep 0.1; done
kill -0 "$remind" 2>/dev/null && fail "--remind did not end when told to"
wait "$remind" || fail "--remind failed when told to end: $(cat "$work/remind.log")"
nothing_on_screen || fail "--remind ended with its notification on screen: $(on_screen)"

# The window closed while its reminder is shown: nobody is left to serve it, so it goes too.
rm "$prog/pdl.reminded"
start_pindrel "$prog/pindrel"
wait_for_notifications 5
shows "$(id_of "$(sed -n 5p "$log")")" \
  || fail "the window's reminder is not on screen: $(on_screen)"
close_pindrel
nothing_on_screen || fail "the window ended with its reminder on screen: $(on_screen)"

# remind=0: neither the window nor --remind sends anything.
rm "$prog/pdl.reminded"
printf '[Misc]\ntask_mode=0\nremind=0\n' > "$prog/pdl.ini"
start_pindrel "$prog/pindrel"
sleep 2
close_pindrel
timeout 10 "$prog/pindrel" --remind || fail "--remind failed with remind=0"
[ "$(notifications)" -eq 5 ] || fail "a reminder with remind=0: $(sed -n '6,$p' "$log")"
[ -e "$prog/pdl.reminded" ] && fail "remind=0 kept a reminder"

# No notification service: nothing is shown, nothing fails, nothing is kept as sent.
kill "$server_pid"
wait "$server_pid" 2>/dev/null || true
printf '[Misc]\ntask_mode=0\n' > "$prog/pdl.ini"
timeout 20 "$prog/pindrel" --remind 2>"$work/remind.log" \
  || fail "--remind failed without a notification service: $(cat "$work/remind.log")"
# Nor without a session bus at all (a login without one).
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY timeout 10 "$prog/pindrel" --remind 2>"$work/remind.log" \
  || fail "--remind did not end without a session bus: $(cat "$work/remind.log")"
start_pindrel "$prog/pindrel"
sleep 2
kill -0 "$app" 2>/dev/null || fail "the window ended without a notification service"
close_pindrel
[ -e "$prog/pdl.reminded" ] && fail "a reminder nobody showed was kept as sent"
echo "reminders: ok"
