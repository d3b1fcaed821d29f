#!/usr/bin/env bash
# What the real window costs: starts each given game binary under Xvfb, drives it with xdotool to the
# menu and into each level, and prints for each screen the whole process's CPU (% of one core over
# the measured span, all threads), its threads' voluntary switches per second, presents per second,
# the bytes of pixels sent to the window per turn (mean and most), turn lengths (median, 99th
# percentile, worst) and resident memory. Then, for each binary, the music's cost when rendered in a
# batch: a headless run of the menu with and without music, as % of a core per second of audio.
# A benchmark, not a test.
# Usage: bench/window_cost.sh ASSET_DIR GAME_BINARY [GAME_BINARY...]
#   SECONDS_PER_SCREEN (default 20) sets the measured span, SETTLE (default 3) the wait before it.
#   MUSIC=off runs without music (no SoundFont); MUSIC=both runs each binary with music, then without
#   it, one after the other, for the music's share beside its batch cost in one run. LEVELS (default
#   "1 2 3") names the levels measured after the menu ("" for the menu alone). RENDER_DRIVER=opengl (or
#   another of SDL's) takes the graphics card's path on that renderer, as SDL_RENDER_DRIVER names it
#   (Mesa's software GL here).
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 ASSET_DIR GAME_BINARY [GAME_BINARY...]" >&2
  exit 2
fi
for tool in xvfb-run xdotool awk; do
  command -v "$tool" >/dev/null || { echo "window_cost needs $tool (xvfb, xdotool)" >&2; exit 1; }
done
assets=$(cd "$1" && pwd)
shift
games=()
for game in "$@"; do games+=("$(cd "$(dirname "$game")" && pwd)/$(basename "$game")"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
work=$1; assets=$2; shift 2
span=${SECONDS_PER_SCREEN:-20}
settle=${SETTLE:-3}
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'; }
rss_mb() { awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

# One screen: the turns logged while the span runs, and the CPU ticks it took.
measure() {
  local pid=$1 log=$2 name=$3 game=$4
  sleep "$settle"
  local lines0 cpu0 switches0 lines1 cpu1 switches1 rss
  lines0=$(wc -l < "$log"); cpu0=$(cpu_ticks "$pid"); switches0=$(switches "$pid")
  sleep "$span"
  lines1=$(wc -l < "$log"); cpu1=$(cpu_ticks "$pid"); switches1=$(switches "$pid"); rss=$(rss_mb "$pid")
  sed -n "$((lines0 + 1)),${lines1}p" "$log" | sort -n | awk -v name="$name" -v game="$game" \
    -v cpu=$((cpu1 - cpu0)) -v switched=$((switches1 - switches0)) -v ticks="$ticks" -v span="$span" -v rss="$rss" '
    { length_us[NR] = $1; total += $1; presents += $2; bytes += $3; if ($3 > most) most = $3 }
    END {
      median = length_us[int((NR + 1) / 2)]; p99 = length_us[int(NR * 0.99 + 0.5)]; worst = length_us[NR]
      printf "%-8s %-28s %6.1f %8.0f %10.1f %9.0f %9.0f %8.2f %8.2f %8.2f %7s\n", name, game,
             100 * cpu / ticks / span, switched / span, presents / (total / 1e6), bytes / NR, most,
             median / 1000, p99 / 1000, worst / 1000, rss
    }'
}

# Control is held over a whole turn or more: the game reads it when it takes the digit's key.
jump_to_level() {
  xdotool keydown Control_L; sleep 0.2; xdotool key "$1"; sleep 0.2; xdotool keyup Control_L
  sleep 0.5; xdotool key Return  # past the level's help page
}

for run in "$@"; do
  game=${run%:*}
  # Without music the SoundFont named is one that does not exist.
  soundfont=${BRINDLEWAY_SOUNDFONT:-}
  [ "${run##*:}" = off ] && soundfont="$work/no-soundfont.sf2"
  log="$work/turns.log"
  : > "$log"
  BRINDLEWAY_SOUNDFONT=$soundfont BRINDLEWAY_TURN_LOG="$log" "$game" --no-config --assets "$assets" \
    > "$work/game.out" 2>&1 &
  pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brindleway$' | head -n 1)
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  label=$(basename "$(dirname "$game")")/$(basename "$game")
  [ "${run##*:}" = off ] && label="$label -music"
  measure "$pid" "$log" menu "$label"
  xdotool key s  # the menu closes on the slideshow
  for level in ${LEVELS-1 2 3}; do
    jump_to_level $level
    measure "$pid" "$log" "level$level" "$label"
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
INSIDE

runs=()
for game in "${games[@]}"; do
  case "${MUSIC:-on}" in
    off) runs+=("$game:off") ;;
    both) runs+=("$game:on" "$game:off") ;;
    *) runs+=("$game:on") ;;
  esac
done
[ -n "${RENDER_DRIVER:-}" ] && export SDL_RENDER_DRIVER="$RENDER_DRIVER"
printf "%-8s %-28s %6s %8s %10s %9s %9s %8s %8s %8s %7s\n" screen game "cpu%" "switch/s" "presents/s" \
  "bytes/turn" "most B" "med ms" "p99 ms" "worst ms" "rss MB"
xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/inside.sh" "$work" "$assets" "${runs[@]}"

# The same menu music rendered in a batch: the CPU seconds a headless run of 3000 turns (90 s of
# audio) takes with music, less those without.
cpu_seconds() {
  local TIMEFORMAT="%3U %3S"
  { time "$@" > /dev/null 2>&1; } 2>&1 | awk '{ print $1 + $2 }'
}
printf "%-8s %-28s %6s\n" batch game "music%"
for game in "${games[@]}"; do
  run=("$game" --headless --assets "$assets" --frames 3000 --seed 1)
  with=$(BRINDLEWAY_SOUNDFONT= cpu_seconds "${run[@]}")
  without=$(BRINDLEWAY_SOUNDFONT="$work/no-soundfont.sf2" cpu_seconds "${run[@]}")
  awk -v game="$(basename "$(dirname "$game")")/$(basename "$game")" -v with="$with" -v without="$without" \
    'BEGIN { printf "%-8s %-28s %6.2f\n", "menu", game, 100 * (with - without) / 90 }'
done
