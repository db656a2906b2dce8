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

# Runs a start command headless for 11 scaled seconds; it must start and reach the menu.
reaches_menu() {
  local started
  if ! started=$("$@" --headless --seconds 11 2>&1); then
    echo "$started"
    echo "test: $* --headless --seconds 11 failed" >&2
    exit 1
  fi
  echo "$started"
  if ! grep -Eq '^ *[0-9.]+ s  scene "Menu"$' <<<"$started"; then
    echo "test: $* --headless --seconds 11 never reached the menu" >&2
    exit 1
  fi
}

# The README's start command itself, headless: it must build, start and reach the menu, so the
# command the README gives can never drift from what is tested.
echo "== the start command, headless"
reaches_menu scripts/play.sh

# The README's install command into a scratch prefix: the desktop entry and the software-centre
# file must pass their validators, the icon must be there, and the installed game must read the
# assets installed beside it (not this source tree) and reach the menu with them.
echo "== the installed game"
prefix=build/install-check
rm -rf "$prefix"
cmake --install build --prefix "$prefix" >/dev/null
prefix=$(realpath "$prefix")
desktop-file-validate "$prefix"/share/applications/com.trelvik.Morva.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/com.trelvik.Morva.metainfo.xml
test -s "$prefix"/share/icons/hicolor/256x256/apps/com.trelvik.Morva.png
help=$(env -u MORVA_ASSETS "$prefix"/bin/morva --help)
if ! grep -Fqx "assets folder: $prefix/share/morva" <<<"$help"; then
  echo "test: the installed game does not read $prefix/share/morva" >&2
  exit 1
fi
MORVA_ASSETS= reaches_menu "$prefix"/bin/morva

ctest --test-dir build --output-on-failure -j "$jobs"

echo "== build and test under ASan + UBSan"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVA_SANITIZE=ON -DMORVA_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== all tests passed"
