#!/usr/bin/env bash
# Builds everything (installing what it needs), checks the C++ format and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test

# Every tracked C++ file as .clang-format lays it out (every one under the source folders outside a checkout).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find src tests bench tools -name '*.cpp' -o -name '*.h')
fi
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "test.sh: the files above are not formatted as .clang-format says." >&2
  echo "Run: clang-format -i FILE... on them, then run ./test.sh again." >&2
  exit 1
fi

# The browser build the web tests load (build-web/).
./web.sh --no-serve
cd build
ctest --output-on-failure -j "$(nproc)"
