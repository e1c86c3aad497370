#!/usr/bin/env bash
# The speed and memory targets, each measured next to its yardstick in the same run, on generated
# notes stores of 100k and 1M records (in bench-data/, made once). Prints one line per target
# (figure, yardstick, ratio, PASS or FAIL) and last "N passed, M failed". Not part of CI: it takes
# minutes, and this machine is shared and noisy.
#   bash bench/targets.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh >/dev/null
tool=build/bench/pindrel_bench_tool
window=build/bench/pindrel_window_bench
mkdir -p bench-data
for records in 100000 1000000; do
  file=bench-data/notes-$records.pdln
  [ -f "$file" ] || "$tool" generate "$records" notes "$file"
done
mixed=bench-data/mixed-100000.pdln
[ -f "$mixed" ] || "$tool" generate 100000 mixed "$mixed"
mixed_word=$("$tool" word mixed)
tiny=bench-data/notes-10.pdln
[ -f "$tiny" ] || "$tool" generate 10 notes "$tiny"
small=bench-data/notes-100000.pdln
large=bench-data/notes-1000000.pdln
word=$("$tool" word)
cat "$small" "$large" >/dev/null  # the page cache warm for everyone alike

export QT_QPA_PLATFORM=offscreen
declare -A at_tiny at_small at_large at_mixed
while IFS='=' read -r key value; do at_tiny[$key]=$value; done < <("$window" --targets "$tiny" 2>/dev/null)
while IFS='=' read -r key value; do at_small[$key]=$value; done < <("$window" --targets "$small" 2>/dev/null)
while IFS='=' read -r key value; do at_large[$key]=$value; done < <("$window" --targets "$large" 2>/dev/null)
while IFS='=' read -r key value; do at_mixed[$key]=$value; done < <("$window" --targets "$mixed" 65001 "$mixed_word" 2>/dev/null)

passed=0
failed=0
# report NAME FIGURE UNIT YARDSTICK_TEXT RATIO LIMIT: PASS when RATIO <= LIMIT.
report() {
  local verdict=FAIL
  if awk -v r="$5" -v l="$6" 'BEGIN { exit !(r <= l) }'; then verdict=PASS; passed=$((passed + 1));
  else failed=$((failed + 1)); fi
  printf '%-44s %10s %-5s %-36s ratio %6s (<= %s)  %s\n' "$1" "$2" "$3" "$4" "$5" "$6" "$verdict"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "stores: $small ($(( $(stat -c %s "$small") / 1000000 )) MB), $large ($(( $(stat -c %s "$large") / 1000000 )) MB); word \"$word\""

# 1. Keystrokes, to the new list with row 0 shown.
report "1a keystroke + Search Text, 100k" "${at_small[key_text_ms]}" ms "one frame 16 ms" \
  "$(ratio "${at_small[key_text_ms]}" 16)" 1
report "1b keystroke, 1M" "${at_large[key_ms]}" ms "one frame 16 ms" "$(ratio "${at_large[key_ms]}" 16)" 1
report "1c keystroke + Search Text, 1M" "${at_large[key_text_ms]}" ms "100 ms" \
  "$(ratio "${at_large[key_text_ms]}" 100)" 1

# The same keystrokes in a UTF-8 store of mixed scripts, the word typed in capitals.
report "1d keystroke + Search Text, UTF-8, 100k" "${at_mixed[key_text_ms]}" ms "one frame 16 ms" \
  "$(ratio "${at_mixed[key_text_ms]}" 16)" 1
read -r _ _ mixed_gbs _ < <("$tool" text-only "$mixed" "$mixed_word" utf8)
echo "   (UTF-8 store of mixed scripts, word \"$mixed_word\": keywords only ${at_mixed[key_ms]} ms;" \
  "text search $mixed_gbs GB/s; start-up ${at_mixed[startup_ms]} ms, the single-byte 100k ${at_small[startup_ms]} ms)"

# 2. The text search in memory, against grep -c -i -F reading the same file.
read -r _ _ ours_gbs _ < <("$tool" text-only "$large" "$word")
# grep's count goes to a file: GNU grep stops at the first match when its output is /dev/null.
count=$(mktemp)
trap 'rm -f "$count"' EXIT
grep_s=$(for _ in 1 2 3 4 5; do
  TIMEFORMAT='%R'; { time LC_ALL=C grep -c -i -F "$word" "$large" >"$count"; } 2>&1
done | sort -n | sed -n 3p)
grep_gbs=$(awk -v b="$(stat -c %s "$large")" -v s="$grep_s" 'BEGIN { printf "%.2f", b / s / 1e9 }')
report "2a text search in memory, 1M" "$ours_gbs" GB/s "3 GB/s" "$(ratio 3 "$ours_gbs")" 1
report "2b text search against grep, 1M" "$ours_gbs" GB/s "grep -c -i -F $grep_gbs GB/s x2" \
  "$(ratio "$(awk -v g="$grep_gbs" 'BEGIN { print 2 * g }')" "$ours_gbs")" 1

# 3. Saving the shown record: how long the window is blocked.
report "3a save of the shown record, 100k" "${at_small[save_ms]}" ms "16 ms" "$(ratio "${at_small[save_ms]}" 16)" 1
report "3b save of the shown record, 1M" "${at_large[save_ms]}" ms "100 ms" "$(ratio "${at_large[save_ms]}" 100)" 1
echo "   (the file written after: 100k ${at_small[save_written_ms]} ms, 1M ${at_large[save_written_ms]} ms, on a thread of its own)"

# 4. Peak memory of the window process above the same window with a ten-record store, against
# the store's size.
for size in small large; do
  declare -n figures=at_$size
  above_kb=$(( figures[peak_kb] - at_tiny[peak_kb] ))
  report "4${size:0:1} peak memory above the window, $([ $size = small ] && echo 100k || echo 1M)" \
    "$(( above_kb / 1024 ))" MB "store $(( figures[store_bytes] / 1048576 )) MB x2" \
    "$(ratio "$(( above_kb * 1024 ))" "$(( figures[store_bytes] * 2 ))")" 1
  unset -n figures
done
echo "   (the window with a ten-record store: $(( at_tiny[peak_kb] / 1024 )) MB; whole process, 100k $(( at_small[peak_kb] / 1024 )) MB, 1M $(( at_large[peak_kb] / 1024 )) MB)"

# 5. Start-up to the first row at 1M, alone and against loading, indexing and rating alone.
report "5a start-up to the first row, 1M" "${at_large[startup_ms]}" ms "400 ms" \
  "$(ratio "${at_large[startup_ms]}" 400)" 1
report "5b start-up against the core alone, 1M" "${at_large[startup_ms]}" ms \
  "load+index+rate ${at_large[core_startup_ms]} ms x1.2" \
  "$(ratio "${at_large[startup_ms]}" "${at_large[core_startup_ms]}")" 1.2

# 6. The desktop's search and the terminal. The provider's answer to a new term with the store
# kept loaded; pindrel --find as a whole process (the program reads, indexes and rates the store
# each time) against grep -i -c reading the same file.
read -r provider_ms _ < <("$tool" provider "$small" "$word")
report "6a desktop search, a new term, 100k" "$provider_ms" ms "one frame 16 ms" \
  "$(ratio "$provider_ms" 16)" 1
finder=$(mktemp -d)
trap 'rm -f "$count"; rm -rf "$finder"' EXIT
cp build/src/pindrel "$finder/"
printf '[Path]\r\npdln_path=%s\r\n' "$(realpath "$small")" > "$finder/pdl.ini"
median_s() {  # the median of five whole runs of a command, in seconds
  for _ in 1 2 3 4 5; do
    TIMEFORMAT='%R'; { time "$@" >"$count"; } 2>&1
  done | sort -n | sed -n 3p
}
find_s=$(median_s env -u DISPLAY "$finder/pindrel" --find "$word")
grep_small_s=$(median_s env LC_ALL=C grep -c -i -F "$word" "$small")
report "6b pindrel --find against grep, 100k" "$(awk -v s="$find_s" 'BEGIN { printf "%.0f", s * 1000 }')" ms \
  "grep -c -i -F $(awk -v s="$grep_small_s" 'BEGIN { printf "%.0f", s * 1000 }') ms x3" \
  "$(ratio "$find_s" "$(awk -v g="$grep_small_s" 'BEGIN { print 3 * g }')")" 1

# 7. Loading and indexing a store as a whole process against cat reading the same file: reading
# the file is start-up's floor.
median_null() {  # the median of five whole runs of a command, its output thrown away, in seconds
  for _ in 1 2 3 4 5; do
    TIMEFORMAT='%R'; { time "$@" >/dev/null; } 2>&1
  done | sort -n | sed -n 3p
}
load_s=$(median_null "$tool" load "$small")
cat_s=$(median_null cat "$small")
report "7 load+index against cat, 100k" "$(awk -v s="$load_s" 'BEGIN { printf "%.0f", s * 1000 }')" ms \
  "cat $(awk -v s="$cat_s" 'BEGIN { printf "%.0f", s * 1000 }') ms x3" \
  "$(ratio "$load_s" "$(awk -v c="$cat_s" 'BEGIN { print 3 * c }')")" 1

# 8. A save with its entry appended to the store's history (which holds a thousand changes),
# against the same save without it, in turns in one run: the entry must not slow a save.
for size in small large; do
  declare -n file=$size
  read -r _ without _ with _ entry _ < <("$tool" save-history "$file")
  report "8${size:0:1} save with its history entry, $([ $size = small ] && echo 100k || echo 1M)" \
    "$with" ms "the save alone $without ms x1.1" "$(ratio "$with" "$without")" 1.1
  echo "   (the entry alone: $entry ms)"
  unset -n file
done

echo "$passed passed, $failed failed"
