#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
./web.sh --no-serve
cd build
ctest --output-on-failure -j "$(nproc)"
