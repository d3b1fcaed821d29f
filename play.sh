#!/usr/bin/env bash
# Builds the game (installing what it needs) and starts it in its asset folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh play
cd build/assets
exec ../brindleway "$@"
