#!/usr/bin/env bash
# Writes the source tarball brindleway-VERSION.tar.xz of a commit's tracked files (git archive): no
# build folders, no node_modules, nothing untracked. A release is the tag vVERSION.
# Usage: scripts/dist.sh [COMMIT] [OUTPUT_DIR]   (default: HEAD, the current folder)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-HEAD}
output=$(mkdir -p "${2:-.}" && cd "${2:-.}" && pwd)
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "dist.sh: $source_dir is not a git checkout; the tarball is made from a checkout's tracked files" >&2; exit 1; }
# The version of that commit's project() line.
version=$(git -C "$source_dir" show "$commit:CMakeLists.txt" | sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p')
[ -n "$version" ] || { echo "dist.sh: no project(... VERSION ...) line in $commit's CMakeLists.txt" >&2; exit 1; }
tarball="$output/brindleway-$version.tar.xz"
git -C "$source_dir" archive --format=tar --prefix="brindleway-$version/" "$commit" | xz -9 > "$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
