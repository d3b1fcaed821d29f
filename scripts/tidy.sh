#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy and the compile commands of build/, over our C++.
# Usage: scripts/tidy.sh [--all | FILES...]
#   FILES   those files
#   --all   every source file of src/ and tools/ the build compiles
#   nothing the tracked sources of src/ and tools/ changed since the merge base with main, and the
#           ones that include a changed header
# Exits 1 when clang-tidy finds anything. TIDY_JOBS sets how many run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TIDY_BUILD:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: $build/compile_commands.json is missing; run scripts/setup.sh test first." >&2
  exit 2
fi
command -v clang-tidy >/dev/null || { echo "tidy: clang-tidy is missing; apt-get install clang-tidy" >&2; exit 2; }

# clang-tidy parses as clang does: leave out the options only GCC knows.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -e 's/ -fvect-cost-model=[a-z]*//g' "$build/compile_commands.json" >"$commands/compile_commands.json"

compiled() {  # the given files that the build compiles, as paths from the top of the tree
  local file
  for file in "$@"; do
    grep -qF "\"file\": \"$PWD/$file\"" "$commands/compile_commands.json" && echo "$file"
  done
  return 0
}

if [ "${1:-}" = --all ]; then  # read from the compile commands, so it needs no git checkout
  mapfile -t files < <(awk -F'"' -v top="$PWD/" '$2 == "file" && index($4, top) == 1 {
      file = substr($4, length(top) + 1); if (file ~ /^(src|tools)\/.*\.cpp$/) print file }' \
    "$commands/compile_commands.json" | sort -u)
elif [ $# -gt 0 ]; then
  files=("$@")
else
  base=$(git merge-base HEAD main 2>/dev/null) || { echo "tidy: no branch main to compare with; name FILES or --all." >&2; exit 2; }
  mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- 'src/*' 'tools/*')
  sources=()
  for file in "${changed[@]}"; do
    case $file in
      *.cpp) sources+=("$file") ;;
      *.h) # who includes it, by its path below src/ or tools/assetgen/, or by its name beside it
        header=${file#src/}; header=${header#tools/assetgen/}
        mapfile -t -O "${#sources[@]}" sources < <(git grep -l -F -e "#include \"$header\"" \
          -e "#include \"$(basename "$file")\"" -- 'src/*.cpp' 'tools/*.cpp') ;;
    esac
  done
  mapfile -t files < <(compiled $(printf '%s\n' "${sources[@]}" | sort -u))
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: nothing to check"
  exit 0
fi

report=$(mktemp -p "$commands")
printf '%s\0' "${files[@]}" |
  xargs -0 -P "${TIDY_JOBS:-$(nproc)}" -n 4 clang-tidy -p "$commands" --quiet >"$report" 2>/dev/null || true
if grep -q -E '(^|: )(warning|error):' "$report"; then
  cat "$report"
  echo "tidy: $(grep -c -E '(^|: )(warning|error):' "$report") findings in ${#files[@]} files" >&2
  exit 1
fi
echo "tidy: ${#files[@]} files clean"
