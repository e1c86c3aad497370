#!/usr/bin/env bash
# Builds the Debian package with cpack as scripts/package.sh does and checks what apt-get will
# see: its name and version, the libraries it depends on (found by dpkg-shlibdeps) with Qt's
# platform plugins, and the program, desktop entry, icon, metadata and manual it installs under
# /usr. Usage: package_test.sh BUILD_DIR VERSION. Exits 77 (skipped) when dpkg-deb is missing.
set -euo pipefail

build=$(realpath "$1")
version=$2
for tool in dpkg-deb dpkg-shlibdeps cpack lintian; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || fail "cpack failed: $(cat "$work/cpack.log")"
deb=("$work"/pindrel_*.deb)
[ -f "${deb[0]}" ] || fail "no package in $work: $(ls "$work")"
[ "$(basename "${deb[0]}")" = "pindrel_${version}_$(dpkg --print-architecture).deb" ] \
  || fail "unexpected package name $(basename "${deb[0]}")"

field() { dpkg-deb -f "${deb[0]}" "$1"; }
[ "$(field Package)" = pindrel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6network6 libqt6dbus6 libc6 qt6-qpa-plugins; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

app_id=$(sed -n 's/^PINDREL_APP_ID:STRING=//p' "$build/CMakeCache.txt")
dpkg-deb -c "${deb[0]}" | awk '{print $6}' >"$work/contents"
for path in ./usr/bin/pindrel \
            "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" \
            "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
            ./usr/share/pindrel/help/pindrel_eng.html \
            "./usr/share/gnome-shell/search-providers/$app_id.search-provider.ini" \
            "./usr/share/dbus-1/services/$app_id.SearchProvider.service" \
            "./usr/share/krunner/dbusplugins/$app_id.desktop" \
            "./etc/xdg/autostart/$app_id-remind.desktop"; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
dpkg-deb --fsys-tarfile "${deb[0]}" | tar -xO "./usr/share/dbus-1/services/$app_id.SearchProvider.service" \
  | grep -qx "Exec=/usr/bin/pindrel --search-provider" || fail "the service file does not start /usr/bin/pindrel"
dpkg-deb --fsys-tarfile "${deb[0]}" | tar -xO "./etc/xdg/autostart/$app_id-remind.desktop" \
  | grep -qx "Exec=/usr/bin/pindrel --remind" || fail "the autostart entry does not run /usr/bin/pindrel"
dpkg-deb -I "${deb[0]}" conffiles | grep -qx "/etc/xdg/autostart/$app_id-remind.desktop" \
  || fail "the autostart entry is not a conffile"
for path in ./usr/share/doc/pindrel/copyright ./usr/share/doc/pindrel/changelog.gz \
            ./usr/share/man/man1/pindrel.1.gz; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
# Debian's own checker finds nothing to say: no error, no warning.
lintian --tag-display-limit 0 "${deb[0]}" >"$work/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$work/lintian.log"; then fail "lintian: $(grep -E '^[EW]: ' "$work/lintian.log")"; fi
# Only the program's own files: no tests, benchmarks or build tools.
[ "$(grep -c '^./usr/bin/.' "$work/contents")" = 1 ] || fail "more than one program in /usr/bin"
echo "PASS: $(basename "${deb[0]}") depends on: $depends"
