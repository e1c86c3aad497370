#!/usr/bin/env bash
# Installs the built program into a temporary prefix as `cmake --install` does for a user, checks
# the installed files, runs the desktop entry and metadata validators on them, and starts the
# installed program under a virtual X display to open its manual with F1 through a stand-in
# xdg-open. Usage: install_test.sh BUILD_DIR VERSION. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

build=$(realpath "$1")
version=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../e2e/x_session.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
app_id=$(sed -n 's/^PINDREL_APP_ID:STRING=//p' "$build/CMakeCache.txt")
[ -n "$app_id" ] || fail "no application id in the build's cache"

expect_file() { [ -f "$prefix/$1" ] || fail "not installed: $1"; }
expect_file bin/pindrel
[ -x "$prefix/bin/pindrel" ] || fail "bin/pindrel is not executable"
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file "share/icons/hicolor/scalable/apps/$app_id.svg"
expect_file share/pindrel/help/pindrel_eng.html
expect_file "share/gnome-shell/search-providers/$app_id.search-provider.ini"
expect_file "share/dbus-1/services/$app_id.SearchProvider.service"
expect_file "share/krunner/dbusplugins/$app_id.desktop"
grep -qx "Exec=$prefix/bin/pindrel --search-provider" \
  "$prefix/share/dbus-1/services/$app_id.SearchProvider.service" \
  || fail "the bus's service file does not start the installed program"
autostart="$prefix/etc/xdg/autostart/$app_id-remind.desktop"
expect_file "etc/xdg/autostart/$app_id-remind.desktop"
grep -qx "Exec=$prefix/bin/pindrel --remind" "$autostart" \
  || fail "the autostart entry does not run the installed program's reminder"
desktop-file-validate "$autostart" || fail "desktop-file-validate rejected $autostart"
grep -qx "BusName=$app_id.SearchProvider" \
  "$prefix/share/gnome-shell/search-providers/$app_id.search-provider.ini" \
  || fail "GNOME Shell's provider file names another bus name"
grep -qx "X-Plasma-DBusRunner-Service=$app_id.SearchProvider" \
  "$prefix/share/krunner/dbusplugins/$app_id.desktop" || fail "KRunner's entry names another service"

# Each bitmap icon is as large as its folder says (width and height from the PNG header).
for size in 16 24 32 48 64 128 256; do
  png="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  expect_file "$png"
  read -r w h < <(od -An -tu1 -j16 -N8 "$prefix/$png" |
                  awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x$h"
done

desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejected $desktop"
grep -qx "Exec=pindrel" "$desktop" || fail "the desktop entry does not start pindrel"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli rejected the metadata"
grep -q "<project_license>GPL-3.0-or-later</project_license>" \
  "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metadata names no project licence"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metadata does not launch the entry"
# The entry and the metadata speak the program's languages.
for language in de fr es ru zh_CN ja; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$desktop" || fail "the desktop entry has no $key[$language]"
  done
  for element in summary p; do
    grep -q "<$element xml:lang=\"$language\">" "$prefix/share/metainfo/$app_id.metainfo.xml" \
      || fail "the metadata has no $element in $language"
  done
done

# Every picture the manual shows is installed with it.
for picture in $(grep -o 'src="[^"]*"' "$prefix/share/pindrel/help/pindrel_eng.html" |
                 sed 's/^src="//; s/"$//'); do
  expect_file "share/pindrel/help/$picture"
done

[ "$(env -u DISPLAY "$prefix/bin/pindrel" --version | head -n1)" = "Pindrel $version" ] \
  || fail "the installed program does not answer --version"
env -u DISPLAY "$prefix/bin/pindrel" --version | grep -qx "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>" \
  || fail "--version does not name the licence"
for doc in share/doc/pindrel/copyright share/doc/pindrel/changelog.gz share/man/man1/pindrel.1.gz; do
  expect_file "$doc"
done
grep -qx "License: GPL-3+" "$prefix/share/doc/pindrel/copyright" || fail "the copyright file names no licence"
# Every option the program knows is in its manual page.
man_page=$(zcat "$prefix/share/man/man1/pindrel.1.gz")
for option in $(env -u DISPLAY "$prefix/bin/pindrel" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  [[ "$man_page" == *"${option//-/\\-}"* ]] || fail "the manual page lacks $option"
done

# The installed program opens its manual from share/ (nothing lies beside it in bin/).
mkdir -p "$work/bin" "$work/home"
cat > "$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$*" >> "$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/data"
start_pindrel "$prefix/bin/pindrel"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --window "$window" F1
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ -s "$work/opened" ] || fail "F1 opened nothing"
grep -q "^file://$prefix/share/pindrel/help/pindrel_eng.html$" "$work/opened" \
  || fail "F1 opened $(cat "$work/opened"), not the installed manual"
close_pindrel
echo "PASS: installed into $prefix, validated, and the installed manual opens"
