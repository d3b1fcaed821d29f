# Sourced by the window tests that compare the window's picture with captures: checks their tools,
# makes the work folder $work (kept with KEEP_WORK set), then takes the headless captures of the still
# menu and of it after Down, brought to the window's levels. The capture widens each channel by
# repeating its top bits, the window as SDL does (v * 255 / 31 rounded down; 5:6:5 green from its top
# and low three bits, each so widened).
# Needs $game and $assets; leaves $work/frame.png (the menu's 60th frame, the picture the window
# shows once it has settled) and $work/frame_down.png (settled after Down, pressed at frame 60).
for tool in xvfb-run xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "window test needs $tool (xvfb, xdotool, imagemagick)"; exit 1; }
done
work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
printf '60 down DOWN\n62 up DOWN\n' > "$work/down.txt"
"$game" --headless --frames 60 --seed 1 --assets "$assets" --capture "$work/still" --capture-at 60 >/dev/null
"$game" --headless --frames 90 --seed 1 --assets "$assets" --input "$work/down.txt" --capture "$work/down" \
  --capture-at 90 >/dev/null
{
  echo "P3 256 1 255"
  for c in $(seq 0 255); do
    v=$((c >> 3)) g=$((c >> 2))
    echo "$((v * 255 / 31)) $(((g & 56) * 255 / 63 + (g & 7) * 255 / 63)) $((v * 255 / 31))"
  done
} > "$work/levels.ppm"
convert "$work"/still/*.png "$work/levels.ppm" -interpolate nearest-neighbor -clut "$work/frame.png"
convert "$work"/down/*.png "$work/levels.ppm" -interpolate nearest-neighbor -clut "$work/frame_down.png"
