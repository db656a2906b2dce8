#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it in a window. Extra arguments go to the
# game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target morva
exec build/app/morva "$@"
