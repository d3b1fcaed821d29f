#!/usr/bin/env bash
# The graphics card's path, on a renderer that runs here (Mesa's OpenGL drawn in software under
# Xvfb, named in SDL_RENDER_DRIVER): the window's picture equals the headless capture scaled by two,
# also after Down moves the highlight. The turn log's bytes show what went to the card: the first
# frame whole into the texture at the frame's own size (not the window's, as the path without a card
# sends), nothing while the menu stands still, and after Down only the bands that changed.
# Usage: card_window_test.sh GAME_BINARY ASSET_DIR
set -euo pipefail
game=$1
assets=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expected_frames.sh"  # the tools checked, $work made, the expected frames in it
convert "$work/frame.png" -filter point -resize 200% "$work/expected.png"
convert "$work/frame_down.png" -filter point -resize 200% "$work/expected_down.png"

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
game=$1; assets=$2; work=$3; here=$4
log="$work/turns.log"
SDL_RENDER_DRIVER=opengl BRINDLEWAY_TURN_LOG="$log" "$game" --no-config --scale 2 --seed 1 --assets "$assets" \
  > "$work/game.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brindleway$' | head -n 1)
xdotool windowfocus --sync "$win" || true
. "$here/settled_picture.sh"
# Bytes sent to the card in the turns logged from line $1 on: the sum, and the most in one turn.
sent_since() { tail -n "+$1" "$log" | awk '{ sum += $3; if ($3 > most) most = $3 } END { print sum + 0, most + 0 }'; }
still=$(differing "$work/window.png" "$work/expected.png")
first=$(awk '$2 > 0 { print $3; exit }' "$log")
from=$(($(wc -l < "$log") + 1))
sleep 2
read -r still_bytes _ <<< "$(sent_since "$from")"
still_turns=$(($(wc -l < "$log") + 1 - from))
from=$(($(wc -l < "$log") + 1))
xdotool key --clearmodifiers Down
down=$(differing "$work/down.png" "$work/expected_down.png")
sleep 0.5
read -r down_bytes down_most <<< "$(sent_since "$from")"
kill $pid
wait $pid || true
frame_bytes=$((640 * 480 * 4))
echo "differing pixels: still $still, after Down $down; bytes to the card: first frame $first, over" \
  "$still_turns still turns $still_bytes, after Down $down_bytes (at most $down_most in a turn)"
[ "$still" = 0 ] || { echo "the window's picture is not the frame scaled by two"; exit 1; }
[ "$down" = 0 ] || { echo "after Down the window's picture is not that frame scaled by two"; exit 1; }
[ "$first" = "$frame_bytes" ] || { echo "the first frame did not go whole into a texture of its own size"; exit 1; }
[ "$still_turns" -gt 10 ] && [ "$still_bytes" = 0 ] || { echo "a still menu sent pixels to the card"; exit 1; }
[ "$down_bytes" -gt 0 ] && [ "$down_most" -lt $((frame_bytes / 8)) ] ||
  { echo "after Down the card did not get only the changed bands"; exit 1; }
echo "window card test passed"
INSIDE
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$work/inside.sh" "$game" "$assets" "$work" "$here"
