#!/usr/bin/env bash
# Configures and builds into build/: everything (the program, the tests and the benchmarks), or
# with --program only what running the program needs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "${1:-}" = "--program" ]; then
  cmake --build build --parallel "$(nproc)" --target pindrel pindrel_manual
else
  cmake --build build --parallel "$(nproc)"
fi
