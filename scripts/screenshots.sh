#!/usr/bin/env bash
# Draws the user manual's pictures under a virtual X display (Xvfb): the main window in notes
# mode and in tasks mode, and the options dialog, from sample stores on a fixed day. The same
# pictures in a dark theme (*-dark.png), at 200% (*-200.png) and in German and Russian (*-de.png,
# *-ru.png, from LANG as the program takes it) go into a second folder, to be looked at, not
# into the manual.
#   bash scripts/screenshots.sh [OUTPUT_FOLDER [THEMES_FOLDER]]
#   (default doc/manual/images and build/screenshots)
# Read the new pictures before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-doc/manual/images}
themes=${2:-build/screenshots}
bash scripts/install-deps.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target pindrel_manual_screenshots >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
unset QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANGUAGE
draw() {  # ARGUMENTS...: one run of the drawing program on a virtual screen of its own
  LANG=${LANG_OF_PICTURES:-C.UTF-8} XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 2560x2048x24 -nolisten tcp" \
    build/pindrel_manual_screenshots "$@" 2> >(grep -v propagateSizeHints >&2)
}
draw "$out"
mkdir -p "$themes"
draw "$themes" -dark --dark
QT_SCALE_FACTOR=2 draw "$themes" -200
LANG_OF_PICTURES=de_DE.UTF-8 draw "$themes" -de
LANG_OF_PICTURES=ru_RU.UTF-8 draw "$themes" -ru
echo "Pictures written to $out, and in a dark theme, at 200% and in German and Russian to $themes"
