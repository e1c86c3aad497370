#!/usr/bin/env bash
# The real program as a screen reader meets it: under Xvfb, with the accessibility bus of a
# private session, the AT-SPI tree of the window in the tasks mode is walked, and every control
# the keyboard can reach must have a name to read out, in English and, under LANG=de_DE.UTF-8,
# in German. Each task row reads its days left and its colour, the columns their captions, the
# filter in force is the one checked, moving down the list moves the focus from row to row (and
# never into a date picker's hidden calendar), and choosing a filter is read out.
# Usage: accessibility.sh PINDREL. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

pindrel=$(realpath "$1")
command -v dbus-daemon >/dev/null || { echo "skipped: dbus-daemon is not installed"; exit 77; }
source "$(dirname "$0")/x_session.sh"
needs_accessibility_bus
start_session_bus
start_accessibility_bus

prog="$work/prog"
mkdir -p "$prog"
cp "$pindrel" "$prog/pindrel"
printf '[Misc]\ntask_mode=1\nremind=0\n' > "$prog/pdl.ini"
day() { date -d "$1 days" +%Y%m%d; }
# Red today and tomorrow, yellow, white, and done.
printf '%s\r\n' \
  "~^~^~^~pay rent~-~-~-~$(day 0),,,7,3,0,0,0,0,0,,,,,," bank \
  "~^~^~^~renew passport~-~-~-~$(day 1),,,5,2,0,0,0,0,0,,,,,," office \
  "~^~^~^~file taxes~-~-~-~$(day 5),,,7,2,0,0,0,0,0,,,,,," forms \
  "~^~^~^~water plants~-~-~-~$(day 30),,,10,1,0,0,0,0,0,,,,,," garden \
  "~^~^~^~old report~-~-~-~$(day 3),,,5,2,0,0,1,0,0,,,,,," desk > "$prog/tasks.pdlt"
start_pindrel "$prog/pindrel"
atspi tree | tee "$work/tree.txt" || fail "a control the keyboard reaches has no name (above)"
for name in "Search" "Records found" "Keywords" "Text of the record" "Completion date" "Red tasks"; do
  grep -q ": $name\$" "$work/tree.txt" || fail "no control named $name"
done
grep -q "^frame: Task options" "$work/tree.txt" && fail "a separator is read out as a frame"

atspi spoken > "$work/spoken"
printf '%s\n' "pay rent, 0 days left, red" "renew passport, 1 day left, red" \
  "file taxes, 5 days left, yellow" "water plants, 30 days left, white" \
  "old report, completed, green" > "$work/expected"
diff "$work/expected" "$work/spoken" || fail "the task rows read as above"
atspi headers > "$work/headers"
printf '%s\n' "" "Keywords" "Days left" "Colour" > "$work/expected"
diff "$work/expected" "$work/headers" || fail "the columns are named as above"

filters=("White tasks" "Yellow tasks" "Red tasks" "Green tasks" "All tasks")
# Every filter is read with its state, the one in force checked.
expect_checked() {
  local name
  for name in "${filters[@]}"; do
    if [ "$name" = "$1" ]; then echo "$name: check box, checked"; else echo "$name: check box, not checked"; fi
  done > "$work/expected"
  atspi checked "${filters[@]}" > "$work/checked"
  diff "$work/expected" "$work/checked" || fail "after $2 the filters read as above"
}
expect_checked "All tasks" "the start"

# Down, four times, from the first row; then Ctrl+3 chooses the red tasks.
xdotool windowactivate --sync "$window" 2>/dev/null || true
atspi focus "Records found"
atspi keys Down Down Down Down ctrl+3 > "$work/heard"
cat "$work/heard"
grep '^focus:' "$work/heard" | head -n4 > "$work/moves"
printf 'focus: table cell: %s (row %s of Records found)\n' "renew passport" 1 "file taxes" 2 \
  "water plants" 3 "old report" 4 > "$work/expected"
diff "$work/expected" "$work/moves" || fail "moving down the list moved the focus as above"
grep -v -e ' of Records found)$' -e '^notification: ' "$work/heard" \
  && fail "the focus went elsewhere than the list's rows (above)"
grep -qx 'notification: Red tasks' "$work/heard" || fail "choosing the red tasks was not read out"
expect_checked "Red tasks" "Ctrl+3"
close_pindrel

# A German user's reader reads the names in German: the program takes its language from LANG.
unset LC_ALL LC_MESSAGES LANGUAGE
LANG=de_DE.UTF-8 start_pindrel "$prog/pindrel"
atspi tree > "$work/tree-de.txt" || fail "a control has no name in German"
for name in "Suchen" "Gefundene Einträge" "Stichwörter" "Text des Eintrags" "Fälligkeitsdatum" \
    "Rote Aufgaben"; do
  grep -q ": $name\$" "$work/tree-de.txt" || fail "no control named $name under LANG=de_DE.UTF-8"
done
atspi spoken "Gefundene Einträge" > "$work/spoken-de"
[ "$(head -n1 "$work/spoken-de")" = "pay rent, noch 0 Tage, rot" ] \
  || fail "the first task reads in German: $(head -n1 "$work/spoken-de")"
close_pindrel
echo "accessibility tree: ok, in English and German"
