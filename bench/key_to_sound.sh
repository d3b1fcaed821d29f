#!/usr/bin/env bash
# How long a key takes to be heard in the real window: under Xvfb, the game's sound goes through SDL's
# audio device path to SDL's "disk" driver, which writes each block as it is handed to the device
# (into a pipe here, read as it comes); Level 3's throw key (Space) is pressed some times, and each
# press is timed from the moment xdotool has sent it to the moment its sound's first sample is handed
# to the device. The music is off (no SoundFont), so the throw is the only sound. A real sound card
# plays that sample after its own buffer, the length of one block, on top. A benchmark, not a test.
# Usage: bench/key_to_sound.sh ASSET_DIR GAME_BINARY [GAME_BINARY...]   PRESSES (default 12)
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 ASSET_DIR GAME_BINARY [GAME_BINARY...]" >&2
  exit 2
fi
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "key_to_sound needs $tool (xvfb, xdotool, python3)" >&2; exit 1; }
done
assets=$(cd "$1" && pwd)
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/measure.py" <<'MEASURE'
import os, struct, subprocess, sys, threading, time

game, assets, work, presses = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
RATE, FRAME_BYTES, LOUD, BLOCK = 44100, 4, 200, 512  # BLOCK: the game's device buffer, in frames
fifo = os.path.join(work, "audio.fifo")
os.mkfifo(fifo)
chunks = []  # (arrival time, first frame, samples)

def read_audio():
    frames = 0
    with open(fifo, "rb", buffering=0) as stream:
        while True:
            data = stream.read(65536)
            if not data:
                return
            now = time.monotonic()
            count = len(data) // FRAME_BYTES
            chunks.append((now, frames, struct.unpack("<%dh" % (count * 2), data[: count * FRAME_BYTES])))
            frames += count

reader = threading.Thread(target=read_audio, daemon=True)
reader.start()
env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=fifo,
           BRINDLEWAY_SOUNDFONT=os.path.join(work, "no-soundfont.sf2"), XDG_CONFIG_HOME=os.path.join(work, "config"))
player = subprocess.Popen([game, "--no-config", "--seed", "1", "--assets", assets], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
xdo = lambda *args: subprocess.run(["xdotool", *args], check=False, capture_output=True, text=True).stdout
win = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brindleway$"],
                     capture_output=True, text=True).stdout.split()[0]
xdo("windowfocus", "--sync", win)
time.sleep(2)
xdo("key", "s")  # the menu closes on the slideshow
time.sleep(0.5)
xdo("keydown", "Control_L"); time.sleep(0.2); xdo("key", "3"); time.sleep(0.2); xdo("keyup", "Control_L")
time.sleep(0.5)
xdo("key", "Return")  # past the level's help page
time.sleep(2)
keys = []
for _ in range(presses):
    xdo("keydown", "space")
    keys.append(time.monotonic())
    time.sleep(0.1)
    xdo("keyup", "space")
    time.sleep(1.4)
player.terminate()
player.wait()
reader.join(timeout=5)

# The driver writes through the C library's buffer, so a read brings whole blocks of the device, the
# last of them just handed over and each one before it a block's length earlier. A sample plays at
# its block's handing over plus its place in the block.
def onset_after(moment):
    for arrived, first, samples in chunks:
        if arrived < moment:
            continue
        frames = len(samples) // 2
        blocks = -(-frames // BLOCK)
        for i in range(frames):
            if abs(samples[2 * i]) > LOUD or abs(samples[2 * i + 1]) > LOUD:
                handed = arrived - (blocks - 1 - i // BLOCK) * BLOCK / RATE
                return handed + (i % BLOCK) / RATE - moment
    return None

delays = sorted(d * 1000 for d in (onset_after(k) for k in keys) if d is not None)
label = os.path.basename(os.path.dirname(game)) + "/" + os.path.basename(game)
if not delays:
    print("%-28s no sound heard after the keys" % label)
else:
    print("%-28s %3d of %d presses heard: key to sound median %.1f ms, fastest %.1f, slowest %.1f" %
          (label, len(delays), presses, delays[len(delays) // 2], delays[0], delays[-1]))
MEASURE

for game in "$@"; do
  game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
  rm -f "$work/audio.fifo"
  xvfb-run -a -s "-screen 0 1920x1080x24" python3 "$work/measure.py" "$game" "$assets" "$work" "${PRESSES:-12}"
done
