#!/usr/bin/env bash
# The real program as a screen reader meets it: under Xvfb, with the accessibility bus of a
# private session, the AT-SPI tree of the window in the tasks mode is walked, and every control
# the keyboard can reach must have a name to read out, in English and, under LANG=de_DE.UTF-8,
# in German.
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
printf '~^~^~^~pay rent~-~-~-~20991231,,,7,3,0,0,0,0,0,,,,,,\r\nbank\r\n' > "$prog/tasks.pdlt"
start_pindrel "$prog/pindrel"
atspi tree | tee "$work/tree.txt" || fail "a control the keyboard reaches has no name (above)"
for name in "Search" "Records found" "Keywords" "Text of the record" "Completion date" "Red tasks"; do
  grep -q ": $name\$" "$work/tree.txt" || fail "no control named $name"
done
close_pindrel

# A German user's reader reads the names in German: the program takes its language from LANG.
unset LC_ALL LC_MESSAGES LANGUAGE
LANG=de_DE.UTF-8 start_pindrel "$prog/pindrel"
atspi tree > "$work/tree-de.txt" || fail "a control has no name in German"
for name in "Suchen" "Gefundene Einträge" "Stichwörter" "Text des Eintrags" "Fälligkeitsdatum" \
    "Rote Aufgaben"; do
  grep -q ": $name\$" "$work/tree-de.txt" || fail "no control named $name under LANG=de_DE.UTF-8"
done
close_pindrel
echo "accessibility tree: ok, in English and German"
