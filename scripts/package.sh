#!/usr/bin/env bash
# Builds the Debian package of Pindrel into build/ (pindrel_1.03_<arch>.deb). Install it with
#   sudo apt-get install ./build/pindrel_1.03_*.deb
# which pulls in the Qt libraries it needs; it then starts from the desktop's menu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && cpack -G DEB)
ls build/pindrel_*.deb
