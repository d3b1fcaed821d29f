#!/usr/bin/env bash
# The install as a player gets it: installed into a scratch root (DESTDIR), the program started from
# another folder finds its files by itself and plays the whole game to the win screen, and finds
# the music's SoundFont in an sf3 folder (or plays on without one); the desktop entry, metainfo and
# man page pass their validators, the man page lists every option of --help, the icons have their
# sizes, and CPack's relocatable .tar.gz plays unpacked elsewhere.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
for tool in desktop-file-validate appstreamcli groff identify; do
  command -v "$tool" >/dev/null || { echo "install test needs $tool (desktop-file-utils, appstream, groff-base, imagemagick)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$work/root/usr"
[ -x "$usr/games/brindleway" ] || fail "no program in usr/games"
[ -f "$usr/share/games/brindleway/menu.bmp" ] || fail "no game files in usr/share/games/brindleway"
leftovers=$(find "$usr/share/games/brindleway" -name '.stamp*' -o -name contact)
[ -z "$leftovers" ] || fail "build files installed: $leftovers"

# Played from another folder, told nothing about where the files are.
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && env -u BRINDLEWAY_DATA "$usr/games/brindleway" --headless --frames 8445 --seed 20240611 \
  --input "$source/tests/scripts/full_game.txt" --trace "$work/trace.jsonl" 2> "$work/stderr.txt") ||
  fail "the installed game exited with $?: $(cat "$work/stderr.txt")"
! grep -E "none of the game's files|missing or unreadable" "$work/stderr.txt" || fail "the installed game lacks files"
grep -q '"game_state":4' "$work/trace.jsonl" || fail "the installed game never reached the win screen"
echo "the installed game played from $work/elsewhere to the win screen"

# The SoundFont found through XDG_DATA_DIRS: one only in an sf3 folder gives music; with none
# anywhere the game says so and plays on, silent but for its sound effects.
system_soundfont=$(readlink -f /usr/share/sounds/sf2/default-GM.sf2)
mkdir -p "$work/sf3only/sounds/sf3" "$work/nosoundfont"
ln -s "$system_soundfont" "$work/sf3only/sounds/sf3/default-GM.sf3"
for data in sf3only nosoundfont; do
  XDG_DATA_DIRS="$work/$data" env -u BRINDLEWAY_SOUNDFONT "$usr/games/brindleway" --headless --frames 300 --seed 1 \
    --input "$source/tests/scripts/full_game.txt" --audio-out "$work/$data.wav" 2> "$work/$data.txt" ||
    fail "the game exited with $? without a SoundFont: $(cat "$work/$data.txt")"
done
! grep -q SoundFont "$work/sf3only.txt" || fail "with an SF3 folder: $(cat "$work/sf3only.txt")"
grep -q "no General MIDI SoundFont in $work/nosoundfont/sounds/sf2, $work/nosoundfont/sounds/sf3" "$work/nosoundfont.txt" ||
  fail "no line about the missing SoundFont: $(cat "$work/nosoundfont.txt")"
! cmp -s "$work/sf3only.wav" "$work/nosoundfont.wav" || fail "the SoundFont in the sf3 folder gave no music"
echo "an SF3 folder's SoundFont plays; without one the game says so and plays on"

desktop-file-validate "$usr/share/applications/brindleway.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml || fail "metainfo"
man_page="$work/brindleway.6"
gzip -dc "$usr/share/man/man6/brindleway.6.gz" > "$man_page"
warnings=$(groff -ww -man -z "$man_page" 2>&1)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
man_text=$(groff -man -Tascii -P-cbou "$man_page" 2>/dev/null)
for option in $("$usr/games/brindleway" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$man_text" || fail "the man page does not list $option"
done
echo "desktop entry, metainfo and man page pass; the man page lists every option of --help"

icons="$usr/share/icons/hicolor"
for size in 48 128 192 256 512; do
  [ "$(identify -format '%wx%h' "$icons/${size}x${size}/apps/brindleway.png")" = "${size}x${size}" ] ||
    fail "the ${size} pixel icon has the wrong size"
done
grep -q '<svg' "$icons/scalable/apps/brindleway.svg" || fail "no scalable icon"
grep -q '^Icon=brindleway$' "$usr/share/applications/brindleway.desktop" || fail "the desktop entry names another icon"
# The relocatable .tar.gz CPack makes: unpacked anywhere, its program finds its files.
(cd "$build" && cpack -G TGZ -B "$work/cpack" >/dev/null)
tarballs=("$work"/cpack/brindleway-*-Linux.tar.gz)
[ ${#tarballs[@]} -eq 1 ] && [ -f "${tarballs[0]}" ] || fail "cpack made no brindleway-*-Linux.tar.gz"
mkdir "$work/unpacked"
tar -xzf "${tarballs[0]}" -C "$work/unpacked"
relocated=$(echo "$work"/unpacked/brindleway-*-Linux)
(cd "$work/elsewhere" && env -u BRINDLEWAY_DATA "$relocated/games/brindleway" --headless --frames 100 2> "$work/tgz.txt") ||
  fail "the unpacked .tar.gz's game exited with $?: $(cat "$work/tgz.txt")"
! grep -E "none of the game's files|missing or unreadable" "$work/tgz.txt" || fail "the unpacked .tar.gz's game lacks files"
[ -f "$relocated/share/doc/brindleway/copyright" ] || fail "the .tar.gz has no copyright"
echo "install test passed"
