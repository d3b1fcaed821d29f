#!/usr/bin/env bash
# Builds everything (installing what it needs), checks the C++ format, runs clang-tidy and every test;
# then builds it all again with AddressSanitizer and UBSan into build-sanitize/ and runs the suite there.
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

# The checks of .clang-tidy on every file of src/ and tools/ the build compiles (two minutes on two
# cores), with the compile commands of build/ from the set-up above.
tidy_status=0
scripts/tidy.sh --all || tidy_status=$?
if [ "$tidy_status" -eq 1 ]; then
  echo "test.sh: clang-tidy found the faults above in src/ or tools/." >&2
  echo "Mend them (scripts/tidy.sh FILE... checks those files again), then run ./test.sh again." >&2
fi
[ "$tidy_status" -eq 0 ] || exit "$tidy_status"

# The browser build the web tests load (build-web/).
./web.sh --no-serve
(cd build && ctest --output-on-failure -j "$(nproc)")

# Any sanitizer report fails the test that met it. Leaks are checked, with the third-party ones
# listed in the suppression file; the generator's fontconfig run at build time needs it too.
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
scripts/setup.sh sanitize
# The long walkthroughs and whole-asset checks run in the plain build only: each is one more game
# run that the monkey and the unit tests already cover under the sanitizers (the web tests run the
# browser build, which the sanitizers do not see).
slow='web_|Walkthrough|FullGame\.Plays|SoundFontCut\.(Every|ACut)|Generator\.|AudioAssetTest\.|PictureTest\.|PatrolTest\.PlumbersPatrol|RoomsTest\.(EveryoneCanBeTalked|TheBoxesOpen)'
slow+='|TextContrastTest\.|RoomArt\.|Level2Walls\.'
# The sanitizer's allocator also sees memalign, and with it the team block libgomp allocates for
# FluidSynth's OpenMP region on every render call: a known allocation of the library, not ours.
known='MusicTest\.StartingAndStoppingTracksAllocatesNothing'
(cd build-sanitize && ctest --output-on-failure -j "$(nproc)" -E "$slow|$known")
