#!/usr/bin/env bash
# The asset folder's stamp makes the folder again when a file of it is deleted: the generator run as
# the build runs it (ninja, with the stamp's list of files as its depfile), a file removed, the build
# run again.
# Usage: remake_assets_test.sh ASSETGEN
set -euo pipefail
assetgen=$1
command -v ninja >/dev/null || { echo "remake test needs ninja (ninja-build)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat > "$work/build.ninja" <<NINJA
rule assetgen
  command = $assetgen assets assets/.stamp
  depfile = assets/.stamp.d
  deps = gcc
build assets/.stamp: assetgen
NINJA
ninja -C "$work" >/dev/null
gone=(menu.bmp level2/scan/1.bmp l3girl0.BMP)
for file in "${gone[@]}"; do
  [ -f "$work/assets/$file" ] || fail "assetgen did not write $file"
  rm "$work/assets/$file"
done
ninja -C "$work" >/dev/null
for file in "${gone[@]}"; do [ -f "$work/assets/$file" ] || fail "$file was not made again"; done
ninja -C "$work" | grep -q "no work to do" || fail "the build runs the generator again with nothing missing"
echo "remake test passed: ${gone[*]} made again"
