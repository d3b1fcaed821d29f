#!/usr/bin/env bash
# The browser build's game, run headless under Node, plays the whole-game script exactly as the
# native program does: the same trace, the same mixed sound (music silent in both: Node has no
# synthesiser, and the native run is given no SoundFont) and the same pixels at five frames, from
# the menu to the win screen. Then both read one settings file of many kinds of lines and give the
# same warnings, so the browser build splits settings lines as the native one does.
# Usage: node_headless_test.sh GAME_BINARY ASSET_DIR WEB_BUILD_DIR SCRIPT
set -euo pipefail
game=$1
assets=$2
web=$3
script=$4
node_game=$web/brindleway_node.js
[ -f "$node_game" ] || { echo "no browser build in $web: run ./web.sh --no-serve first"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

frames=8480
shots=1,900,3000,6000,8450  # the menu, Level 1, Level 2, Level 3, the win screen
run=(--headless --frames "$frames" --seed 20240611 --input "$script" --capture-at "$shots")
mkdir "$work/native" "$work/node"
BRINDLEWAY_SOUNDFONT=/nonexistent-soundfont "$game" --assets "$assets" "${run[@]}" --capture "$work/native" \
  --trace "$work/native/trace.jsonl" --audio-out "$work/native/mix.wav" 2> "$work/native.log"
(cd "$assets" && node "$node_game" "${run[@]}" --capture "$work/node" --trace "$work/node/trace.jsonl" \
  --audio-out "$work/node/mix.wav")

status=0
[ "$(wc -l < "$work/node/trace.jsonl")" -eq "$frames" ] || { echo "the Node run's trace is not $frames frames"; status=1; }
cmp "$work/native/trace.jsonl" "$work/node/trace.jsonl" || { echo "the traces differ"; status=1; }
cmp "$work/native/mix.wav" "$work/node/mix.wav" || { echo "the mixed sound differs"; status=1; }
for frame in ${shots//,/ }; do
  name=$(printf '%06d.png' "$frame")
  # Both are 8-bit RGB PNGs of the same pixels; the encoders compress differently.
  convert "$work/native/$name" rgb:"$work/native.rgb"
  convert "$work/node/$name" rgb:"$work/node.rgb"
  [ "$(stat -c %s "$work/node.rgb")" -eq $((640 * 480 * 3)) ] || { echo "$name is not 640 x 480 RGB"; status=1; }
  cmp -s "$work/native.rgb" "$work/node.rgb" || { echo "the pixels of frame $frame differ"; status=1; }
done
grep -q '"game_state":4' "$work/node/trace.jsonl" || { echo "the Node run never reached Level 3"; status=1; }

settings=$work/settings.ini
cp "$(dirname "$0")/settings_lines.ini" "$settings"
"$game" --assets "$assets" --headless --frames 1 --config "$settings" 2>&1 | grep -F "$settings" > "$work/native.warnings"
(cd "$assets" && node "$node_game" --headless --frames 1 --config "$settings") 2>&1 | grep -F "$settings" \
  > "$work/node.warnings" || true
[ "$(wc -l < "$work/native.warnings")" -ge 15 ] || { echo "the native program warned of too few settings lines"; status=1; }
diff "$work/native.warnings" "$work/node.warnings" || { echo "the settings warnings differ"; status=1; }
exit $status
