#!/usr/bin/env bash
# A co_await stands at the start of a statement or as the whole initialiser of a declaration,
# never inside a condition, an operator or a co_return, and what it awaits takes named values
# (moved or copied), never a temporary made in its arguments: GCC 12 miscompiles a coroutine that
# awaits inside a condition (its frame is resumed or destroyed at a state it never had), and
# destroys twice a temporary made in an awaited call's arguments.
set -euo pipefail
src="$(cd "$(dirname "$0")/../src" && pwd)"
statement='^[[:space:]]*co_await[[:space:]]'
after_assignment='(=|[;{}])[[:space:]]*$'
declaration='^[[:space:]]*(const[[:space:]]+)?[A-Za-z_:<>]+[[:space:]]+[a-z_]+[[:space:]]*=[[:space:]]*co_await[[:space:]]'
status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  number=${rest%%:*}
  line=${rest#*:}
  previous=$(sed -n "$((number - 1))p" "$file")
  if ! { [[ "$line" =~ $statement ]] && [[ "$previous" =~ $after_assignment ]]; } &&
     ! [[ "$line" =~ $declaration ]]; then
    echo "${file#"$src"/}:$number: co_await inside an expression: $line"
    status=1
    continue
  fi
  awaited=${line#*co_await}
  awaited=${awaited//std::move(/}
  calls=${awaited//[^(]/}
  if [[ "$awaited" == *"{"* ]] || [ "${#calls}" -gt 1 ]; then
    echo "${file#"$src"/}:$number: a temporary made in an awaited call: $line"
    status=1
  fi
done < <(grep -rn --include='*.cpp' --include='*.h' -E '(^|[^_[:alnum:]])co_await([^_[:alnum:]]|$)' "$src" |
         grep -vE '^[^:]+:[0-9]+:[[:space:]]*//')
[ "$status" = 0 ] && echo "every co_await begins its statement"
exit "$status"
