#!/usr/bin/env bash
# The real program answers --find and --show on the terminal, without a display, from the store
# beside it (found as the window finds it): rows best first, a task's days counted from today
# (below 0 once its date has passed), one record's text, exit status 0 when something was found,
# 1 when nothing was, 2 for wrong arguments; and no file is written or made.
# Usage: find_and_show.sh path/to/pindrel
set -euo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cp "$1" "$dir/pindrel"
run() { env -u DISPLAY -u QT_QPA_PLATFORM "$dir/pindrel" "$@" </dev/null; }

printf '~^~^~^~linux shell\r\ngrep -i\r\n~^~^~^~linux kernel\r\nmake\r\n~^~^~^~groceries\r\nmilk\r\n' \
  > "$dir/notes.pdln"
# Due on 2 March 2020: the file keeps 0 days left, --find counts the days since.
printf '~^~^~^~pay rent~-~-~-~20200302,,,3,1,0,0,0,0,0,,,,,,\r\nbank\r\n' > "$dir/tasks.pdlt"
overdue=$(( ($(date -u -d "$(date +%F)" +%s) - $(date -u -d 2020-03-02 +%s)) / 86400 ))
before=$(ls -lA --time-style=full-iso "$dir")

[ "$(run --find lin)" = "$(printf 'linux shell\nlinux kernel')" ] || fail "--find lin: $(run --find lin)"
[ "$(run --show linux kernel)" = make ] || fail "--show: $(run --show linux kernel)"
[ "$(run --find --text --format json milk)" = '{"keywords":"groceries","first_line":"milk"}' ] \
  || fail "--find --text --format json: $(run --find --text --format json milk)"
[ "$(run --find --tasks pay)" = "$(printf 'pay rent\t-%s\tred' "$overdue")" ] \
  || fail "--find --tasks pay: $(run --find --tasks pay)"
[ "$(run --find --tasks --format json pay)" = \
  "{\"keywords\":\"pay rent\",\"days_left\":\"-$overdue\",\"status\":\"red\",\"first_line\":\"bank\"}" ] \
  || fail "--find --tasks --format json pay: $(run --find --tasks --format json pay)"
status=0; run --find nothing-like-it >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "--find of nothing ended with $status"
status=0; run --find --limit none >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "--find --limit none ended with $status"
run --help | grep -q -- "--find WORDS" || fail "--help does not list --find"
[ "$(ls -lA --time-style=full-iso "$dir")" = "$before" ] || fail "a file was written or made"
echo "find and show: ok"
