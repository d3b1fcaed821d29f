#!/usr/bin/env bash
# The picture in a real X window is the game's frame, exactly: the menu at twice its size equals the
# headless capture of the same frame scaled by two, as it does after Down moves the highlight and Up
# moves it back (when only the rectangles that changed are redrawn); once the window is resized to
# another shape it equals that capture scaled to fit, with black bars at its sides; a click there on
# HELP, in window pixels, opens the help page. Started with --integer-scaling, the window of that
# shape holds the capture at its own size, centred, with black bars all around. The capture widens
# each channel by repeating its top bits, the window as SDL does; the capture is brought to the window's
# levels first (expected_frames.sh).
# Usage: picture_window_test.sh GAME_BINARY ASSET_DIR
set -euo pipefail
game=$1
assets=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expected_frames.sh"  # the tools checked, $work made, the expected frames in it
frame="$work/frame.png"

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
game=$1; assets=$2; work=$3; frame=$4; here=$5
export XDG_CONFIG_HOME="$work/config"  # none of the player's own settings
"$game" --scale 2 --seed 1 --assets "$assets" > "$work/game.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brindleway$' | head -n 1)
xdotool windowfocus --sync "$win" || true
. "$here/settled_picture.sh"
convert "$frame" -filter point -resize 200% "$work/expected.png"
scaled=$(differing "$work/window.png" "$work/expected.png")
convert "$work/frame_down.png" -filter point -resize 200% "$work/expected_down.png"
xdotool key --clearmodifiers Down
down=$(differing "$work/down.png" "$work/expected_down.png")
xdotool key --clearmodifiers Up
up=$(differing "$work/up.png" "$work/expected.png")
xdotool windowsize "$win" 1000 600
# As large as fits with the picture's shape kept, centred.
width=1000 height=600 w=800 h=600
convert "$frame" -filter point -resize "${w}x${h}!" -background black \
  -extent "${width}x${height}-$(((width - w) / 2))-$(((height - h) / 2))" "$work/expected_resized.png"
resized=$(differing "$work/resized.png" "$work/expected_resized.png")
[ "$(identify -format %wx%h "$work/resized.png")" = "${width}x$height" ] || { echo "the window was not resized"; exit 1; }
# HELP at (470, 230) of the frame: (100 + 470 * 1.25, 230 * 1.25) in the resized window.
xdotool mousemove --window "$win" 688 288 click 1
sleep 1
import -window "$win" "$work/clicked.png"
clicked=$(compare -metric AE "$work/clicked.png" "$work/expected_resized.png" null: 2>&1 || true)
kill $pid
wait $pid || true
# Whole multiples only: 1000 x 600 holds the picture once, where scaling to fit made it 800 x 600.
"$game" --scale 1 --seed 1 --integer-scaling --assets "$assets" > "$work/whole.log" 2>&1 &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brindleway$' | head -n 1)
xdotool windowsize "$win" "$width" "$height"
convert "$frame" -background black -extent "${width}x${height}-$(((width - 640) / 2))-$(((height - 480) / 2))" \
  "$work/expected_whole.png"
whole=$(differing "$work/whole.png" "$work/expected_whole.png")
echo "differing pixels: twice the size $scaled, after Down $down, after Up $up, resized $resized," \
  "after the click on HELP $clicked, whole multiples $whole"
cp "$work/window.png" "${WINDOW_TEST_SHOT:-/dev/null}" 2>/dev/null || true
[ "$scaled" = 0 ] || { echo "the window's picture is not the frame scaled by two"; exit 1; }
[ "$down" = 0 ] || { echo "after Down the window's picture is not that frame scaled by two"; exit 1; }
[ "$up" = 0 ] || { echo "after Up the window's picture is not the first frame scaled by two"; exit 1; }
[ "$resized" = 0 ] || { echo "the resized window's picture is not the frame scaled to fit"; exit 1; }
[ "$clicked" -gt 10000 ] || { echo "the click on HELP in the resized window did not open the help page"; exit 1; }
[ "$whole" = 0 ] || { echo "with --integer-scaling the picture is not the frame at a whole multiple"; exit 1; }
echo "window picture test passed"
INSIDE
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$work/inside.sh" "$game" "$assets" "$work" "$frame" "$here"
