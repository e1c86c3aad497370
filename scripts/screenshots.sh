#!/usr/bin/env bash
# Draws the user manual's pictures under a virtual X display (Xvfb): the main window in notes
# mode and in tasks mode, and the options dialog, from sample stores on a fixed day.
#   bash scripts/screenshots.sh [OUTPUT_FOLDER]    (default doc/manual/images)
# Read the new pictures before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-doc/manual/images}
bash scripts/install-deps.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target pindrel_manual_screenshots >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
unset QT_QPA_PLATFORM
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  build/pindrel_manual_screenshots "$out" 2> >(grep -v propagateSizeHints >&2)
echo "Pictures written to $out"
