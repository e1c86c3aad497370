#!/usr/bin/env bash
# The desktop's search as GNOME Shell and KRunner use it: the program is installed into a
# temporary prefix, a private session bus starts its search provider from the installed service
# file, and gdbus calls it exactly as the two desktops do. The ids, names, descriptions and order
# (notes and tasks together, by the window's rating) are checked for a crafted store, whose keywords include bytes that are no UTF-8. Then, with the
# window running under Xvfb, activating a task shows it in the window (which switches to the
# tasks), activating such a note shows exactly that note (a line typed into it is saved there),
# and a launched search is typed into its search box (kept in the settings at the close). The
# installed program keeps its files in the user's data folder, never beside itself.
# Usage: desktop_search.sh BUILD_DIR. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

build=$(realpath "$1")
for tool in dbus-daemon gdbus; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/x_session.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
app_id=$(sed -n 's/^PINDREL_APP_ID:STRING=//p' "$build/CMakeCache.txt")
service="$app_id.SearchProvider"

# An installation: its files lie in the user's data folder, though the user may write in its own.
export XDG_DATA_HOME="$work/data"
data="$XDG_DATA_HOME/pindrel"
mkdir -p "$data"
# The UTF-8 store holds two notes that show alike: one with a Latin-1 byte, one with the
# replacement mark itself.
printf '~^~^~^~linux shell\r\ngrep -i\r\n~^~^~^~linux kernel\r\nmake menuconfig\r\n~^~^~^~rent receipts\r\nbox 3\r\n~^~^~^~recipe pancakes\r\nflour\r\n~^~^~^~latin caf\xe9\r\nin latin-1\r\n~^~^~^~latin caf\xef\xbf\xbd\r\nthe mark\r\n' \
  > "$data/notes.pdln"
# The invoice was due on 2 March 2020: the tasks file keeps 0 days left, the desktop counts them.
printf '~^~^~^~pay rent~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\nbank\r\n~^~^~^~old invoice~-~-~-~20200302,,,3,1,0,0,0,0,0,,,,,,\r\nsend it\r\n' \
  > "$data/tasks.pdlt"
overdue=$(( ($(date -u -d "$(date +%F)" +%s) - $(date -u -d 2020-03-02 +%s)) / 86400 ))
printf '[Misc]\ntask_mode=0\nCodePage=UTF-8\n' > "$data/pdl.ini"
ls -A "$prefix/bin" > "$work/bin.before"

start_session_bus "$prefix/share/dbus-1/services"

call() {  # PATH METHOD ARGS...: what the provider answers
  local path=$1 method=$2
  shift 2
  gdbus call --session --dest "$service" --object-path "$path" --method "$method" "$@"
}

# Whether every program the provider started for a chosen result or a launched search has
# handed its request to the window (and ended): the window takes it before its next event.
requests_handed_over() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$prefix/bin/pindrel" ] || continue
    tr '\0' '\n' < "$p/cmdline" 2>/dev/null | grep -qx -e '--search' -e '--show-record' && return 1
  done
  return 0
}

# GNOME Shell: the ids, then the metas of those it shows, then a narrower search.
ids=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetInitialResultSet "['lin']")
[ "$ids" = "(['n:linux shell', 'n:linux kernel'],)" ] || fail "GetInitialResultSet: $ids"
# Notes and tasks in one order, by the window's rating: "pay re" matches both words of the task
# (95), both of one note by "re" (94) and one word of the other (48).
ids=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetInitialResultSet "['re']")
[ "$ids" = "(['n:rent receipts', 'n:recipe pancakes', 't:pay rent'],)" ] || fail "by rating: $ids"
ids=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetInitialResultSet "['pay', 're']")
[ "$ids" = "(['t:pay rent', 'n:rent receipts', 'n:recipe pancakes'],)" ] \
  || fail "the task matching both words is not first: $ids"
ids=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetSubsearchResultSet \
  "['t:pay rent']" "['pay', 're']")
[ "$ids" = "(['t:pay rent', 'n:rent receipts', 'n:recipe pancakes'],)" ] \
  || fail "GetSubsearchResultSet by rating: $ids"
ids=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetSubsearchResultSet \
  "['n:linux shell', 'n:linux kernel']" "['lin', 'ke']")
[ "$ids" = "(['n:linux kernel', 'n:linux shell'],)" ] || fail "GetSubsearchResultSet: $ids"
metas=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetResultMetas \
  "['n:linux kernel', 't:pay rent']")
for expected in "'name': <'linux kernel'>" "'description': <'make menuconfig'>" \
                "'id': <'t:pay rent'>" "'name': <'pay rent'>" "days left, white'>" \
                "'gicon': <'$app_id'>"; do
  [[ "$metas" == *"$expected"* ]] || fail "GetResultMetas lacks $expected: $metas"
done
metas=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetResultMetas "['t:old invoice']")
[[ "$metas" == *"'description': <'$overdue days overdue, red'>"* ]] \
  || fail "the overdue task's days ($overdue): $metas"

# Keywords that are no UTF-8: each id spells the bytes, and comes back to name its own record,
# shown as the window shows it.
ids=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetInitialResultSet "['latin']")
[ "$ids" = "(['n:latin caf%EF%BF%BD', 'n:latin caf%E9'],)" ] || fail "ids of bytes: $ids"
for id in 'n:latin caf%E9' 'n:latin caf%EF%BF%BD'; do
  metas=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetResultMetas "['$id']")
  [[ "$metas" == *"'id': <'$id'>"*"'name': <'latin caf"$'\xef\xbf\xbd'"'>"* ]] \
    || fail "GetResultMetas of $id: $metas"
done

# KRunner: matches with their relevance falling as the rank does.
matches=$(call /runner org.kde.krunner1.Match "lin")
[[ "$matches" == "([('n:linux shell', 'linux shell', '$app_id', 30, 1.0, {'subtext': <'grep -i'>}), ('n:linux kernel', 'linux kernel', '$app_id', 30, 0.5, {'subtext': <'make menuconfig'>})],)" ]] \
  || fail "Match: $matches"
[ "$(call /runner org.kde.krunner1.Actions)" = "(@a(sss) [],)" ] || fail "Actions"
echo "GNOME Shell and KRunner calls: ok"

# Choosing a result with the window running: the window shows that task, in the tasks mode.
start_pindrel "$prefix/bin/pindrel"
call /SearchProvider org.gnome.Shell.SearchProvider2.ActivateResult "t:pay rent" "['pay']" 0 >/dev/null
for _ in $(seq 50); do
  [[ "$(xdotool getwindowname "$window")" == *tasks.pdlt ]] && break
  sleep 0.1
done
[[ "$(xdotool getwindowname "$window")" == *tasks.pdlt ]] \
  || fail "activating a task did not switch the window: $(xdotool getwindowname "$window")"
windows=$(xdotool search --onlyvisible --name '^Pindrel 1\.03' 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows after activating a result"

# A search launched from the desktop is typed into the running window's box.
call /SearchProvider org.gnome.Shell.SearchProvider2.LaunchSearch "['pay', 're']" 0 >/dev/null
eventually requests_handed_over || fail "the launched search was not handed to the window"

# The note with the Latin-1 byte, chosen, is the one shown: a line typed into it is saved there.
call /SearchProvider org.gnome.Shell.SearchProvider2.ActivateResult "n:latin caf%E9" "['latin']" 0 >/dev/null
eventually requests_handed_over || fail "the chosen note was not handed to the window"
[[ "$(xdotool getwindowname "$window")" == *notes.pdln ]] \
  || fail "activating a note did not switch the window: $(xdotool getwindowname "$window")"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 700 400 click 1
xdotool key ctrl+End Return
xdotool type --delay 40 "seen"
xdotool key ctrl+s
printf '~^~^~^~linux shell\r\ngrep -i\r\n~^~^~^~linux kernel\r\nmake menuconfig\r\n~^~^~^~rent receipts\r\nbox 3\r\n~^~^~^~recipe pancakes\r\nflour\r\n~^~^~^~latin caf\xef\xbf\xbd\r\nthe mark\r\n\r\n~^~^~^~latin caf\xe9\r\nin latin-1\r\nseen\r\n' \
  > "$work/notes.expected"
eventually cmp -s "$work/notes.expected" "$data/notes.pdln" \
  || fail "the line went elsewhere: $(od -c "$data/notes.pdln")"
close_pindrel
grep -qx 'filtert=pay re' "$data/pdl.ini" || fail "the launched search is not in the box: $(cat "$data/pdl.ini")"

# With no window running, choosing a note starts one showing it (the tasks were left on screen).
call /SearchProvider org.gnome.Shell.SearchProvider2.ActivateResult "n:linux kernel" "['lin']" 0 >/dev/null
window=$(wait_for_window '^Pindrel 1\.03 .*notes\.pdln$')
[ -n "$window" ] || fail "activating a note started no window on the notes"
app=$(xdotool getwindowpid "$window")
keep "$app"
close_pindrel
ls -A "$prefix/bin" | cmp -s "$work/bin.before" - \
  || fail "files were made beside the installed program: $(ls -A "$prefix/bin")"
echo "desktop search: ok"
