#!/usr/bin/env bash
# Compares whole processes on one generated 100k-record notes store, in one run:
#   - our text search (load, index, rate and search the text for one 4-letter word)
#     against grep -c -i -F for the same word;
#   - our load and index against cat reading the file;
#   - our peak memory against the file size.
# Each figure is the median of several runs of CPU time (user + system), which is steadier
# than wall time on a shared machine. Build first: bash scripts/build.sh
set -euo pipefail
cd "$(dirname "$0")/.."

tool=build/bench/pindrel_bench_tool
runs=${RUNS:-9}
records=${RECORDS:-100000}
data=bench-data
file=$data/notes-$records.pdln
mkdir -p "$data"
[ -f "$file" ] || "$tool" generate "$records" notes "$file"
word=$("$tool" word)

out=$(mktemp)
trap 'rm -f "$out"' EXIT

# CPU milliseconds of one run of a command, from bash's own timing. Output goes to $sink: a
# file for grep (GNU grep stops at the first match when its output is /dev/null), /dev/null for
# cat (so that cat only reads).
sink=$out
cpu_ms() {
  local TIMEFORMAT='%U %S'
  local t
  t=$( { time "$@" >"$sink" 2>&1; } 2>&1 )
  awk -v u="${t% *}" -v s="${t#* }" 'BEGIN { printf "%.1f", (u + s) * 1000 }'
}

median_ms() {
  local values=()
  for _ in $(seq "$runs"); do values+=("$(cpu_ms "$@")"); done
  printf '%s\n' "${values[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

cat "$file" >/dev/null  # warm the page cache for everyone alike
size_kb=$(( $(stat -c %s "$file") / 1024 ))
echo "store: $file, $((size_kb / 1024)) MB, $records records; word: $word; median of $runs runs"

ours=$(median_ms "$tool" search "$file" "$word")
grep_ms=$(LC_ALL=C median_ms grep -c -i -F "$word" "$file")
echo "text search  pindrel ${ours} ms   grep -c -i -F ${grep_ms} ms   ratio $(ratio "$ours" "$grep_ms") (target <= 1.0)"

load=$(median_ms "$tool" load "$file")
sink=/dev/null
cat_ms=$(median_ms cat "$file")
sink=$out
echo "load+index   pindrel ${load} ms   cat ${cat_ms} ms   ratio $(ratio "$load" "$cat_ms") (target <= 3.0)"

peak_kb=$("$tool" load "$file" | awk '{ print $4 }')
echo "peak memory  pindrel $((peak_kb / 1024)) MB   file $((size_kb / 1024)) MB   ratio $(ratio "$peak_kb" "$size_kb") (target <= 3.0)"

in_memory=$("$tool" search-only "$file" "$word")
echo "text search in memory (after loading): ${in_memory}"
