#!/usr/bin/env bash
# The desktop's search as GNOME Shell and KRunner use it: the program is installed into a
# temporary prefix, a private session bus starts its search provider from the installed service
# file, and gdbus calls it exactly as the two desktops do. The ids, names, descriptions and order
# are checked for a crafted store. Then, with the window running under Xvfb, activating a task
# shows it in the window (which switches to the tasks) and a launched search is typed into its
# search box (kept in the settings at the close).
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

# The program's folder is writable here: the stores and settings lie beside it.
printf '~^~^~^~linux shell\r\ngrep -i\r\n~^~^~^~linux kernel\r\nmake menuconfig\r\n~^~^~^~rent receipts\r\nbox 3\r\n' \
  > "$prefix/bin/notes.pdln"
printf '~^~^~^~pay rent~-~-~-~20991231,,,30,10,0,0,0,0,0,,,,,,\r\nbank\r\n' > "$prefix/bin/tasks.pdlt"
printf '[Misc]\ntask_mode=0\n' > "$prefix/bin/pdl.ini"

start_session_bus "$prefix/share/dbus-1/services"

call() {  # PATH METHOD ARGS...: what the provider answers
  local path=$1 method=$2
  shift 2
  gdbus call --session --dest "$service" --object-path "$path" --method "$method" "$@"
}

# GNOME Shell: the ids, then the metas of those it shows, then a narrower search.
ids=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetInitialResultSet "['lin']")
[ "$ids" = "(['n:linux shell', 'n:linux kernel'],)" ] || fail "GetInitialResultSet: $ids"
ids=$(call /SearchProvider org.gnome.Shell.SearchProvider2.GetInitialResultSet "['re']")
[ "$ids" = "(['n:rent receipts', 't:pay rent'],)" ] || fail "notes, then tasks: $ids"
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
sleep 1
close_pindrel
grep -qx 'filtert=pay re' "$prefix/bin/pdl.ini" || fail "the launched search is not in the box: $(cat "$prefix/bin/pdl.ini")"

# With no window running, choosing a note starts one showing it (the tasks were left on screen).
call /SearchProvider org.gnome.Shell.SearchProvider2.ActivateResult "n:linux kernel" "['lin']" 0 >/dev/null
window=$(wait_for_window '^Pindrel 1\.03 .*notes\.pdln$')
[ -n "$window" ] || fail "activating a note started no window on the notes"
app=$(xdotool getwindowpid "$window")
keep "$app"
close_pindrel
echo "desktop search: ok"
