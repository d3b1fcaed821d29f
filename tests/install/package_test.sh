#!/usr/bin/env bash
# The Debian package as CPack builds it: its control fields, its files, and lintian without errors
# or warnings.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "package test needs $tool (cmake, dpkg-dev, lintian)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/brindleway_*.deb)
control=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$control"; }
[ "$(field Package)" = brindleway ] || fail "package name"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
grep -qE '.+ <[^ ]+@[^ ]+>' <<<"$(field Maintainer)" || fail "maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no description"
for needed in libc6 libsdl2-2.0-0 libfluidsynth3 libfreetype6 libpng16-16 fonts-dejavu-core; do
  grep -q "\b$needed\b" <<<"$(field Depends)" || fail "Depends lacks $needed: $(field Depends)"
done
grep -q timgm6mb-soundfont <<<"$(field Recommends)" || fail "Recommends lacks the SoundFont"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/games/brindleway usr/share/games/brindleway/menu.bmp usr/share/games/brindleway/level2/scan/1.bmp \
            usr/share/applications/brindleway.desktop usr/share/man/man6/brindleway.6.gz \
            usr/share/icons/hicolor/48x48/apps/brindleway.png usr/share/icons/hicolor/scalable/apps/brindleway.svg \
            usr/share/doc/brindleway/copyright usr/share/doc/brindleway/changelog.gz; do
  grep -qx "\./$path" <<<"$files" || fail "the package lacks $path"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$files" || fail "the package lacks its metainfo"

lintian --fail-on error,warning "$deb" || fail "lintian"
echo "package test passed: $(basename "$deb"), $(wc -l <<<"$files") entries"
