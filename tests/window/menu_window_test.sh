#!/usr/bin/env bash
# The real program in a real X window: Down moves the menu's highlight to HELP, Escape quits with 0.
# Usage: menu_window_test.sh GAME_BINARY ASSET_DIR
set -euo pipefail
game=$1
assets=$2
for tool in xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "window test needs $tool (xvfb, xdotool, imagemagick)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
game=$1; assets=$2; work=$3
XDG_CONFIG_HOME="$work" "$game" --scale 1 --assets "$assets" > "$work/game.log" 2>&1 &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brindleway$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool windowfocus --sync "$win" || true
sleep 1
# Pure white pixels of the menu word at logical row y (the highlight is drawn white).
white_in() {
  convert "$1" -crop "80x24+$((X + 445))+$((Y + $2))" +repage -fuzz 4% -fill black +opaque white \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The first frame comes once the game's files are read, which a loaded machine may take a while over.
for _ in $(seq 1 40); do
  import -window root "$work/before.png"
  [ "$(white_in "$work/before.png" 170)" -gt 20 ] && break
  sleep 0.5
done
xdotool key --clearmodifiers Down
# The same allowance for the key to be taken and the next frame shown.
for _ in $(seq 1 20); do
  sleep 0.5
  import -window root "$work/after.png"
  [ "$(white_in "$work/after.png" 220)" -gt 20 ] && break
done
start_before=$(white_in "$work/before.png" 170); help_before=$(white_in "$work/before.png" 220)
start_after=$(white_in "$work/after.png" 170); help_after=$(white_in "$work/after.png" 220)
echo "white pixels: START $start_before -> $start_after, HELP $help_before -> $help_after"
xdotool key --clearmodifiers Escape
status=0
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not quit on Escape"; kill "$pid"; exit 1; fi
wait "$pid" || status=$?
cat "$work/game.log"
[ "$status" -eq 0 ] || { echo "the game exited with $status"; exit 1; }
[ "$start_before" -gt $((help_before + 20)) ] || { echo "START was not highlighted at first"; exit 1; }
[ "$help_after" -gt $((start_after + 20)) ] || { echo "Down did not move the highlight to HELP"; exit 1; }
cp "$work/after.png" "${WINDOW_TEST_SHOT:-/dev/null}" 2>/dev/null || true
echo "window test passed"
INSIDE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inside.sh" "$game" "$assets" "$work"
