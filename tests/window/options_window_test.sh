#!/usr/bin/env bash
# The player's options in a real window under Xvfb, driven by xdotool: Control+1 typed within one
# frame starts Level 1; F10 shows its notice over the picture; F12 saves a screenshot; M mutes; a
# window in front stops the turns until the game's window has the focus again; on exit the changed
# settings are saved into the player's file, keeping its other lines; the session's recording
# replayed headless ends in the very state the window run ended in.
# Usage: options_window_test.sh GAME_BINARY ASSET_DIR
set -euo pipefail
game=$1
assets=$2
for tool in xvfb-run xdotool xmessage import convert identify; do
  command -v "$tool" >/dev/null || { echo "window test needs $tool (xvfb, xdotool, x11-utils, imagemagick)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
game=$1; assets=$2; work=$3
export XDG_CONFIG_HOME="$work/config" XDG_PICTURES_DIR="$work/pictures"
mkdir -p "$XDG_CONFIG_HOME/brindleway"
printf '; my own settings\nmusic_volume = 50\n[keys]\n' > "$XDG_CONFIG_HOME/brindleway/brindleway.ini"
"$game" --scale 1 --assets "$assets" --trace "$work/trace.jsonl" --record "$work/run.txt" > "$work/game.log" 2>&1 &
pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brindleway$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool windowfocus --sync "$win" || true
sleep 1
start=$(date +%s.%N)
xdotool key --delay 0 ctrl+1
sleep 0.5
xdotool key Return  # START: the menu gives way to Level 1's help page
sleep 0.3
xdotool key Return  # and the page to the street
sleep 0.3
xdotool keydown Up; sleep 0.6; xdotool keyup Up
xdotool key space
sleep 0.3
# White pixels in the notice's corner of the picture (bottom left, clear of every level's counters).
corner_white() {
  convert "$1" -crop "150x30+$((X + 8))+$((Y + HEIGHT - 38))" +repage -fuzz 4% -fill black +opaque white \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
import -window root "$work/before.png"
xdotool key F10
sleep 0.3
import -window root "$work/notice.png"
xdotool key F12
sleep 0.5
xdotool key m
sleep 0.3
xmessage -name elsewhere "another window" &
other=$!
other_win=$(timeout 10 xdotool search --sync --onlyvisible --class 'xmessage' | head -n 1)
xdotool windowfocus --sync "$other_win"
sleep 3
xdotool windowfocus --sync "$win"
kill "$other"
sleep 1
xdotool key Escape
sleep 0.5
xdotool key Escape
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
end=$(date +%s.%N)
if kill -0 "$pid" 2>/dev/null; then echo "the game did not quit"; kill "$pid"; exit 1; fi
status=0
wait "$pid" || status=$?
cat "$work/game.log"
[ "$status" -eq 0 ] || { echo "the game exited with $status"; exit 1; }

grep -q '"game_state":1' "$work/trace.jsonl" || { echo "Control+1 typed within a frame did not start Level 1"; exit 1; }
frames=$(wc -l < "$work/trace.jsonl")
# The turns ran for the session less the three seconds behind the other window.
most=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%d", (e - s - 2.5) / 0.030 + 30 }')
echo "frames $frames in the session, at most $most without the paused seconds"
[ "$frames" -le "$most" ] || { echo "the turns ran on while the window was behind another"; exit 1; }
before=$(corner_white "$work/before.png"); notice=$(corner_white "$work/notice.png")
echo "white pixels in the notice's corner: $before before F10, $notice after"
[ "$notice" -gt $((before + 30)) ] || { echo "F10 showed no notice"; exit 1; }
shots=("$work"/pictures/brindleway/brindleway-*.png)
[ -f "${shots[0]}" ] || { echo "F12 saved no screenshot"; exit 1; }
[ "$(identify -format '%wx%h' "${shots[0]}")" = 640x480 ] || { echo "the screenshot is not 640 x 480"; exit 1; }
saved=$(cat "$XDG_CONFIG_HOME/brindleway/brindleway.ini")
echo "saved settings:"; echo "$saved"
[ "$saved" = $'; my own settings\nmusic_volume = 60\nmute = true\n[keys]' ] || { echo "the settings were not saved as changed"; exit 1; }
"$game" --headless --assets "$assets" --input "$work/run.txt" --frames "$frames" --trace "$work/replay.jsonl"
window_end=$(tail -n 1 "$work/trace.jsonl"); replay_end=$(sed -n "${frames}p" "$work/replay.jsonl")
echo "window run's last turn: ${window_end:0:160}"
[ "$window_end" = "$replay_end" ] || { echo "the replay ended elsewhere: ${replay_end:0:160}"; exit 1; }
grep -q '"time_remaining"' <<<"$window_end" || { echo "the session did not end in Level 1"; exit 1; }
echo "options window test passed"
INSIDE
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inside.sh" "$game" "$assets" "$work"
