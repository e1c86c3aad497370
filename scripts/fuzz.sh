#!/usr/bin/env bash
# Builds the libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer and runs each
# for SECONDS (default 60), starting from the seed corpora in fuzz/corpus/. Exits non-zero on any
# crash, hang (a run longer than 10 s), leak or failed check; the input that did it is left in
# build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPINDREL_FUZZ=ON -DPINDREL_BUILD_UI=OFF -DPINDREL_BUILD_TESTS=OFF -DPINDREL_BUILD_BENCH=OFF \
  >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"

mkdir -p build-fuzz/findings
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=()
for target in store_search_fuzz comma_text_fuzz settings_fuzz code_page_fuzz clipboard_snapshot_fuzz task_dates_fuzz \
    workspace_model_fuzz; do
  # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  echo "== $target for ${seconds} s"
  if ! "build-fuzz/fuzz/$target" "$work" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -detect_leaks=1 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$target-" 2> "build-fuzz/$target.log"; then
    tail -n 40 "build-fuzz/$target.log"
    failed+=("$target")
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "build-fuzz/$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/findings/)"
  exit 1
fi
echo "fuzzing found nothing"
