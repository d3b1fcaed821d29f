#!/usr/bin/env bash
# The Debian packages as a packager builds them: dpkg-buildpackage -us -uc -b in a copy of the
# tree makes brindleway (the program) and brindleway-data (the game's files); their control fields
# and files, lintian without errors or warnings on both and on the source package, and
# hardening-check on the program.
# The build skips its own tests (nocheck), which this suite runs anyway.
# Usage: package_test.sh SOURCE_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
for tool in dpkg-buildpackage dh dpkg-deb lintian hardening-check fakeroot cc readelf; do
  command -v "$tool" >/dev/null ||
    { echo "package test needs $tool (dpkg-dev, debhelper, lintian, devscripts, fakeroot)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The tracked files as they are in the work tree (every file outside a checkout, less its builds).
tree="$work/brindleway"
mkdir "$tree"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source" ls-files -z | (cd "$source" && tar --null -T - -cf -) | tar -xf - -C "$tree"
else
  tar -C "$source" --exclude='./build' --exclude='./build-*' --exclude='./web/node_modules' -cf - . | tar -xf - -C "$tree"
fi
# The README names the same build dependencies as debian/control.
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$tree/debian/control" | sed 's/^Build-Depends://' |
                tr ',' '\n' | sed -E 's/[(<].*//; s/^ *//; s/ *$//' | grep -v '^debhelper-compat' | grep -E '^[a-z0-9]')
readme_install=$(sed -n '/^## Install/,/^## /p' "$tree/README.md")
for package in $build_depends; do
  grep -qw -- "$package" <<<"$readme_install" || fail "the README's install section does not name $package"
done

# The source package of the clean tree, for lintian's source checks (debian/copyright among them).
(cd "$work" && dpkg-source -b brindleway > "$work/source.log" 2>&1) || { cat "$work/source.log"; fail "dpkg-source"; }
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b > "$work/build.log" 2>&1) ||
  { tail -40 "$work/build.log"; fail "dpkg-buildpackage"; }
version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
program="$work/brindleway_${version}_$(dpkg --print-architecture).deb"
data="$work/brindleway-data_${version}_all.deb"
[ -f "$program" ] && [ -f "$data" ] || fail "the build made $(cd "$work" && ls ./*.deb)"

field() { dpkg-deb -f "$1" "$2"; }
for deb in "$program" "$data"; do
  [ "$(field "$deb" Section)" = games ] || fail "$deb: section $(field "$deb" Section)"
  grep -qE '.+ <[^ ]+@[^ ]+>' <<<"$(field "$deb" Maintainer)" || fail "$deb: maintainer"
  [ -n "$(field "$deb" Description)" ] || fail "$deb: no description"
done
[ "$(field "$data" Architecture)" = all ] || fail "brindleway-data is $(field "$data" Architecture)"
depends=$(field "$program" Depends)
for needed in "brindleway-data (= $version)" libc6 libsdl2-2.0-0 libfluidsynth3 libfreetype6 libpng16-16 \
              fonts-dejavu-core; do
  grep -qF "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The program, its desktop entry, metainfo and man page in brindleway; the game's files and icons in
# brindleway-data; each package's own copyright.
program_files=$(dpkg-deb -c "$program" | awk '{print $6}')
data_files=$(dpkg-deb -c "$data" | awk '{print $6}')
has() { grep -qx "\./$2" <<<"$1"; }
for path in usr/games/brindleway usr/share/applications/brindleway.desktop usr/share/man/man6/brindleway.6.gz \
            usr/share/doc/brindleway/copyright usr/share/doc/brindleway/changelog.gz; do
  has "$program_files" "$path" || fail "brindleway lacks $path"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$program_files" || fail "brindleway lacks its metainfo"
for path in usr/share/games/brindleway/menu.bmp usr/share/games/brindleway/level2/scan/1.bmp \
            usr/share/icons/hicolor/48x48/apps/brindleway.png usr/share/icons/hicolor/scalable/apps/brindleway.svg \
            usr/share/doc/brindleway-data/copyright; do
  has "$data_files" "$path" || fail "brindleway-data lacks $path"
done
! grep -q '^\./usr/share/games/' <<<"$program_files" || fail "the game's files are in brindleway"
! grep -q '^\./usr/games/' <<<"$data_files" || fail "the program is in brindleway-data"
cmp -s <(dpkg-deb --fsys-tarfile "$program" | tar -xOf - ./usr/share/doc/brindleway/copyright) "$source/debian/copyright" ||
  fail "brindleway's copyright is not debian/copyright"

lintian --fail-on error,warning "$program" "$data" "$work/brindleway_$version.dsc" || fail "lintian"
mkdir "$work/unpacked"
dpkg-deb -x "$program" "$work/unpacked"
# Control flow protection marks a program only when every object linked into it has it, the C
# library's start files too: Debian 12's have not, so it is asked for only where an empty program
# built with -fcf-protection gets the mark.
hardening=()
echo 'int main(void) { return 0; }' > "$work/empty.c"
if ! { cc -fcf-protection "$work/empty.c" -o "$work/empty" 2>/dev/null &&
       readelf -n "$work/empty" | grep -q 'x86 feature: IBT, SHSTK'; }; then
  hardening=(--nocfprotection)
fi
hardening-check "${hardening[@]}" "$work/unpacked/usr/games/brindleway" || fail "the program is not hardened"
echo "package test passed: $(basename "$program") ($(wc -l <<<"$program_files") entries)," \
  "$(basename "$data") ($(wc -l <<<"$data_files") entries)"
