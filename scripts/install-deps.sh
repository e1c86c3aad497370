#!/usr/bin/env bash
# Installs the Debian packages Pindrel needs to build, test and benchmark. Quiet and quick when
# everything is there; runs apt-get update only when something must be installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool wmctrl openbox xclip xdg-utils x11-utils dbus-daemon libglib2.0-bin
  librsvg2-bin desktop-file-utils appstream dpkg-dev lintian groff-base
  at-spi2-core python3-gi gir1.2-atspi-2.0 weston qt6-wayland wl-clipboard
  clang libclang-rt-dev
  syncthing curl jq
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
