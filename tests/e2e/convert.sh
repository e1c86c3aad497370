#!/usr/bin/env bash
# The real program converts a store on the command line, without a display: 1251 to UTF-8 and
# back byte for byte, and a refusal that leaves the file as it was and ends with status 1.
# Usage: convert.sh path/to/pindrel
set -euo pipefail
binary=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { env -u DISPLAY -u QT_QPA_PLATFORM "$binary" "$@" </dev/null; }

store="$dir/notes.pdln"
printf '~^~^~^~\xcf\xf0\xe8\xe2\xe5\xf2\r\n\xf2\xe5\xea\xf1\xf2\r\n' >"$store"
cp "$store" "$dir/original"
out=$(run --convert 1251 UTF-8 "$store") || fail "1251 to UTF-8 ended with $?"
[ "$out" = "$store is now in code page 65001." ] || fail "told: $out"
[ "$(cat "$store")" = "$(printf '~^~^~^~Привет\r\nтекст\r\n')" ] || fail "not UTF-8: $(od -c "$store")"
run --convert 65001 1251 "$store" >/dev/null || fail "UTF-8 to 1251 ended with $?"
cmp -s "$store" "$dir/original" || fail "not the same bytes after the way back"

printf 'a\r\n\xe4\xb8\xad\r\n' >"$store"
cp "$store" "$dir/original"
status=0
err=$(run --convert 65001 1251 "$store" 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || fail "a refusal ended with $status"
[[ "$err" == *"line 2 holds"*"U+4E2D"* ]] || fail "told: $err"
cmp -s "$store" "$dir/original" || fail "a refused conversion changed the file"

status=0
run --convert 1251 "$store" >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "missing arguments ended with $status"
echo "ok"
