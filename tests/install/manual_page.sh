#!/usr/bin/env bash
# The manual page as man shows it: groff reads it without a warning, its SYNOPSIS says what
# --help's usage says, and it names every option --help-all lists and none other.
# Usage: manual_page.sh path/to/pindrel path/to/pindrel.1
set -euo pipefail
program=$1
page=$2
command -v groff >/dev/null || { echo "skipped: groff is not installed"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { env -u DISPLAY -u QT_QPA_PLATFORM "$program" "$@" </dev/null; }

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
text=$(groff -man -Tutf8 -P -bcou "$page")

words() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
synopsis=$(sed -n '/^SYNOPSIS$/,/^DESCRIPTION$/p' <<<"$text" | sed '1d;$d' | words)
usage=$(run --help | sed -n '/^Usage: /,/^$/p' | sed 's/^Usage: //' | words)
[ "$synopsis" = "$usage" ] || fail "the synopsis says: $synopsis; --help says: $usage"

options() { grep -oE -- '(^|[][ (|])-{1,2}[a-z?][a-z-]*' | sed 's/^[][ (|]//' | sort -u; }
in_page=$(options <<<"$text")
in_help=$(run --help-all | options)
[ "$in_page" = "$in_help" ] \
  || fail "the page and --help-all name other options: $(diff <(echo "$in_page") <(echo "$in_help") || true)"
echo "manual page: ok"
