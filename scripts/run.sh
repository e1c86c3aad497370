#!/usr/bin/env bash
# Installs what is missing, builds the program alone (the test command builds the rest), and
# starts Pindrel.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh --program
exec ./build/src/pindrel
