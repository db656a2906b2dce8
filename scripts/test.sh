#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: once in a normal build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

scripts/bootstrap.sh

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

# The README's start command itself, headless: it must build, start and reach the menu, so the
# command the README gives can never drift from what is tested.
echo "== the start command, headless"
if ! started=$(scripts/play.sh --headless --seconds 11 2>&1); then
  echo "$started"
  echo "test: scripts/play.sh --headless --seconds 11 failed" >&2
  exit 1
fi
echo "$started"
if ! grep -Eq '^ *[0-9.]+ s  scene "Menu"$' <<<"$started"; then
  echo "test: scripts/play.sh --headless --seconds 11 never reached the menu" >&2
  exit 1
fi

ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build and test under ASan + UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVA_SANITIZE=ON -DMORVA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== all tests passed"
