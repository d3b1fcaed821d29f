#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds.
# Usage: scripts/setup.sh play|test|sanitize|web
#   play: the game and its files in build/; test: everything in build/; sanitize: everything in
#   build-sanitize/, built by clang with AddressSanitizer and UBSan; web: what the browser build
#   needs, and the native asset folder it packs.
set -euo pipefail
cd "$(dirname "$0")/.."

purpose=${1:-play}
packages=(cmake ninja-build g++ pkg-config libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
          libcairo2-dev libfreetype-dev libpng-dev libinih-dev fonts-dejavu-core)
# Node.js may come from elsewhere than Debian with its own npm (which Debian's npm package would
# conflict with): ask for Debian's only where the command is missing.
web_packages=(emscripten)
command -v node >/dev/null || web_packages+=(nodejs)
command -v npm >/dev/null || web_packages+=(npm)
if [ "$purpose" = test ] || [ "$purpose" = sanitize ]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick clang-format clang-tidy
                desktop-file-utils appstream groff-base dpkg-dev file lintian
                debhelper devscripts fakeroot xz-utils git
                clang libclang-rt-14-dev chromium "${web_packages[@]}"
                libgl1-mesa-dri libglx-mesa0)
elif [ "$purpose" = web ]; then
  packages+=("${web_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); elif command -v sudo >/dev/null; then sudo=(sudo); else sudo=(none); fi
  if [ "${sudo[0]:-}" = none ] || ! command -v apt-get >/dev/null ||
     ! { "${sudo[@]}" apt-get update -q && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"; }; then
    echo "Could not install the packages this needs. Install them, then run this again:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

if [ "$purpose" = sanitize ]; then
  build=build-sanitize
  if [ ! -f "$build/build.ninja" ]; then
    # -O1 with line tables only: the sanitizers' reports keep their file and line, and the build
    # takes less of the test command's time than at -O2 with full debug information.
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
      -DBRINDLEWAY_SANITIZE=ON -DBRINDLEWAY_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
      "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1"
  fi
  cmake "$build" -DBRINDLEWAY_WERROR=ON >/dev/null  # the test command takes a warning as an error
  cmake --build "$build"
  exit 0
fi

build=build
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$([ "$purpose" = test ] && echo ON || echo OFF)
elif [ "$purpose" = test ]; then
  cmake "$build" -DBUILD_TESTING=ON >/dev/null
fi
if [ "$purpose" = test ]; then
  cmake "$build" -DBRINDLEWAY_WERROR=ON >/dev/null  # the test command takes a warning as an error
fi
if [ "$purpose" = test ]; then
  cmake --build "$build"
elif [ "$purpose" = web ]; then
  cmake --build "$build" --target assets sf2cut icons/scalable/apps/brindleway.svg  # the page's icon too
else
  cmake --build "$build" --target brindleway assets
fi
