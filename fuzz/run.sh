#!/usr/bin/env bash
# Fuzzes one of the game's file readers with libFuzzer for a number of seconds, on one core, and
# ends with the number of executions and executions per second.
# Usage: fuzz/run.sh bitmap|bitmap_draw|wav|midi|midi_play|script|palette SECONDS [extra libFuzzer flags]
# (FUZZ_CPU=N picks the core, 0 by default).
# Builds build-fuzz/ with clang (AddressSanitizer, UBSan) on first use. The corpus grows in
# build-fuzz/corpus/TARGET, seeded from the asset generator's files of that kind and the committed
# regression corpus; findings land in build-fuzz/findings/TARGET/. Copy a finding into
# fuzz/regression/TARGET/ once it is mended, so the test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(bitmap bitmap_draw wav midi midi_play script palette)
target=${1:-}
seconds=${2:-}
if [[ ! " ${targets[*]} " =~ " $target " ]] || ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh ${targets[*]// /|} SECONDS [libFuzzer flags]" >&2
  exit 2
fi
shift 2

build=build-fuzz
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DBRINDLEWAY_FUZZ=ON >/dev/null
fi
# The asset generator keeps fontconfig's caches to the end; that is no finding of ours.
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/leaks.supp:print_suppressions=0
cmake --build "$build" -j8 --target "fuzz_$target" assets >/dev/null

kind=${target%%_*}  # bitmap_draw fuzzes bitmaps, midi_play MIDI files
corpus=$build/corpus/$target
seeds=$build/seeds/$target
findings=$build/findings/$target
rm -rf "$seeds"
mkdir -p "$corpus" "$seeds" "$findings"
case $target in
  # The loader's paths are the same for any size: its seeds are the small pictures, the drawing's
  # all of them, full-screen ones included.
  bitmap) find "$build/assets" -iname '*.bmp' -size -100k -exec cp {} "$seeds/" \; ;;
  bitmap_draw) find "$build/assets" -iname '*.bmp' -exec cp {} "$seeds/" \; ;;
  wav) cp "$build"/assets/*.wav "$seeds/" ;;
  midi*) cp "$build"/assets/*.mid "$seeds/" ;;
  script) cp tests/scripts/*.txt "$seeds/" ;;
  palette) ;;  # the generator writes no palette; the regression corpus holds one
esac
cp fuzz/regression/"$kind"/* "$seeds/"

flags=(-max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=64 -timeout=10
       -artifact_prefix="$findings/" -print_final_stats=1)
[ "$kind" = midi ] && flags+=(-dict=fuzz/midi.dict)
[ "$target" = bitmap ] && flags+=(-max_len=100000)
[ "$target" = bitmap_draw ] && flags+=(-max_len=1300000)  # a full-screen picture and a little more
log=$build/logs/$target.log
mkdir -p "$(dirname "$log")"
status=0
taskset -c "${FUZZ_CPU:-0}" "$build/fuzz/fuzz_$target" "${flags[@]}" "$@" "$corpus" "$seeds" 2>&1 |
  tee "$log" || status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
echo "fuzz_$target: ${runs:-0} executions in $seconds s, ${speed:-0} a second (log: $log)"
exit "$status"
