#!/usr/bin/env bash
# A window session recorded onto a disk that fills: the recording stops with a notice over the
# picture and one log line, no partial file is left, and the game plays on (Escape still quits with
# 0). The small disk is a tmpfs in a namespace of this user's; where the system allows none, the
# test is skipped (exit 77).
# Usage: record_window_test.sh GAME_BINARY ASSET_DIR
set -euo pipefail
game=$1
assets=$2
for tool in xvfb-run xdotool import convert unshare; do
  command -v "$tool" >/dev/null || { echo "window test needs $tool (xvfb, xdotool, imagemagick)"; exit 1; }
done
unshare -rm true 2>/dev/null || { echo "no namespace of this user's can be made here: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/disk"

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
game=$1; assets=$2; work=$3
# One page left: the header fits, a few hundred key lines later the disk is full.
mount -t tmpfs -o size=8k tmpfs "$work/disk"
head -c 4096 /dev/zero > "$work/disk/fill"
"$game" --no-config --scale 1 --assets "$assets" --record "$work/disk/run.txt" > "$work/game.log" 2>&1 &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brindleway$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool windowfocus --sync "$win" || true
sleep 1
for _ in $(seq 1 100); do
  xdotool key --clearmodifiers --delay 2 Down Up
  grep -q "the recording stopped" "$work/game.log" && break
done
# The notice: a black box of white text over the picture's bottom left corner, where the menu has
# a light pavement and no black at all; its black pixels are counted.
sleep 0.3
import -window root "$work/shot.png"
notice=$(convert "$work/shot.png" -crop "150x30+$((X + 8))+$((Y + HEIGHT - 38))" +repage -fuzz 10% -fill white +opaque black \
  -negate -threshold 50% -format '%[fx:int(mean*w*h+0.5)]' info:)
left=$(ls -A "$work/disk")
xdotool key --clearmodifiers Escape
status=0
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not quit on Escape"; kill "$pid"; exit 1; fi
wait "$pid" || status=$?
cat "$work/game.log"
[ "$status" -eq 0 ] || { echo "the game exited with $status"; exit 1; }
[ "$(grep -c "cannot write the recording $work/disk/run.txt: No space left on device; the recording stopped" \
  "$work/game.log")" -eq 1 ] || { echo "no one line saying why the recording stopped"; exit 1; }
[ "$left" = fill ] || { echo "left on the disk: $left"; exit 1; }
[ "$notice" -gt 1000 ] || { echo "no notice over the picture ($notice of its black pixels)"; exit 1; }
echo "window test passed"
INSIDE
unshare -rm xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inside.sh" "$game" "$assets" "$work"
