#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a screen; then runs the unit and
# window tests once more built with AddressSanitizer and UndefinedBehaviorSanitizer, kills saves
# at random moments, and fuzzes the core for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)

echo "== unit and window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPINDREL_SANITIZE=ON \
  -DPINDREL_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"
(cd build-sanitize &&
  ctest --output-on-failure --parallel "$(nproc)" --timeout 1200 -E end_to_end)

echo "== crash consistency of saving"
bash scripts/crash-test.sh 100

echo "== fuzzing the core"
bash scripts/fuzz.sh 20
