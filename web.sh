#!/usr/bin/env bash
# Builds the game for web browsers into build-web/site (installing what it needs), then serves
# that folder on http://127.0.0.1:8000/. With --no-serve it only builds.
set -euo pipefail
cd "$(dirname "$0")"
serve=1
case "${1:-}" in
  "") ;;
  --no-serve) serve=0 ;;
  *) echo "usage: ./web.sh [--no-serve]" >&2; exit 2 ;;
esac

scripts/setup.sh web
# The page's synthesiser and the browser tests' driver, at the versions web/package.json pins.
(cd web && npm install --no-package-lock --no-audit --no-fund --loglevel=error)

# Debian's Emscripten finds its optimiser's JavaScript parser there.
export NODE_PATH=/usr/share/nodejs
if [ ! -f build-web/build.ninja ]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRINDLEWAY_ASSETS="$PWD/build/assets"
fi
cmake --build build-web

if [ "$serve" = 1 ]; then
  exec node web/serve.mjs build-web/site 8000
fi
