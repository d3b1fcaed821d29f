#!/usr/bin/env bash
# The source tarball of scripts/dist.sh: under 10 MB, the tracked files only (no build folder, no
# node_modules), and its unpacked tree configures and builds the game, which gives the version.
# Usage: source_tarball_test.sh SOURCE_DIR VERSION
set -euo pipefail
source=$(cd "$1" && pwd)
version=$2
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing to pack"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

tarball=$("$source/scripts/dist.sh" HEAD "$work")
[ "$tarball" = "$work/brindleway-$version.tar.xz" ] || fail "dist.sh wrote $tarball"
size=$(stat -c %s "$tarball")
[ "$size" -lt $((10 * 1024 * 1024)) ] || fail "the tarball has $size bytes"
entries=$(tar -tJf "$tarball")
! grep -vq "^brindleway-$version/" <<<"$entries" || fail "entries outside brindleway-$version/"
! grep -E "^brindleway-$version/(build[^/]*|.*node_modules)/" <<<"$entries" | head -3 | grep . ||
  fail "the tarball holds build output"
for file in CMakeLists.txt LICENSE debian/changelog scripts/setup.sh; do
  grep -qx "brindleway-$version/$file" <<<"$entries" || fail "the tarball lacks $file"
done

tar -xJf "$tarball" -C "$work"
tree="$work/brindleway-$version"
cmake -S "$tree" -B "$work/build" -G Ninja -DBUILD_TESTING=OFF > "$work/configure.log" 2>&1 ||
  { tail -20 "$work/configure.log"; fail "the unpacked tree does not configure"; }
cmake --build "$work/build" --target brindleway > "$work/build.log" 2>&1 ||
  { tail -20 "$work/build.log"; fail "the unpacked tree does not build the game"; }
[ "$("$work/build/brindleway" --version)" = "brindleway $version" ] || fail "--version: $("$work/build/brindleway" --version)"
echo "source tarball test passed: $(basename "$tarball"), $size bytes, $(grep -vc '/$' <<<"$entries") files"
