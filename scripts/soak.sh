#!/usr/bin/env bash
# The full soak: 200 headless days on each level, the five levels side by side, each in its
# own process (docs/morva.md). Builds what it runs.
#
#   scripts/soak.sh                      200 days a level in build-soak (RelWithDebInfo)
#   scripts/soak.sh --days 20 --asan     20 days a level in build-asan (ASan + UBSan)
#   scripts/soak.sh --seed 3 --cap 240   another draw of the wanderer and the house; days cut at 240 s
#   scripts/soak.sh --build build-mine   in a build folder of your own (configured as it is)
#
# Each level's whole output goes to OUT/LEVEL.log (OUT defaults to BUILD/soak-out); the summary
# lines, the stuck cases and the stalls are printed at the end. It fails when a level's
# process crashed, a sanitizer spoke, a day stalled or Morva got stuck.
set -uo pipefail
cd "$(dirname "$0")/.."

days=200
seed=1
cap=300
asan=0
build=
out=
levels=(normal easy hard extreme practice)
while [ $# -gt 0 ]; do
  case "$1" in
    --days) days=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --cap) cap=$2; shift 2 ;;
    --asan) asan=1; shift ;;
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --levels) read -r -a levels <<<"$2"; shift 2 ;;
    *) echo "usage: scripts/soak.sh [--days N] [--seed S] [--cap SECONDS] [--asan] [--build DIR] [--out DIR] [--levels \"normal hard\"]" >&2
       exit 2 ;;
  esac
done

if [ -n "$build" ]; then
  [ -f "$build/CMakeCache.txt" ] || { echo "soak: $build is not a configured build folder" >&2; exit 2; }
  if grep -q '^MORVA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  fi
elif [ "$asan" = 1 ]; then
  build=build-asan
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVA_SANITIZE=ON -DMORVA_BENCH=OFF >/dev/null
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  build=build-soak
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVA_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target morva_soak -j "$(nproc 2>/dev/null || echo 2)" >/dev/null || {
  echo "soak: the build failed" >&2
  exit 1
}

out=${out:-$build/soak-out}
mkdir -p "$out"
started=$(date +%s)
pids=()
for level in "${levels[@]}"; do
  "$build/tools/soak/morva_soak" --level "$level" --days "$days" --seed "$seed" --cap "$cap" \
    >"$out/$level.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!levels[@]}"; do
  wait "${pids[$i]}"
  code=$?
  level=${levels[$i]}
  if [ "$code" -gt 1 ]; then
    echo "soak: $level ended with exit code $code (a crash or a sanitizer report): see $out/$level.log"
    failed=1
  elif [ "$code" = 1 ]; then
    failed=1
  fi
  if grep -q 'ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer' "$out/$level.log"; then
    echo "soak: a sanitizer report in $out/$level.log"
    failed=1
  fi
done

echo "== soak: $days days a level, seed $seed, days cut at $cap s, $build, $(($(date +%s) - started)) s"
for level in "${levels[@]}"; do
  grep -h '^level ' "$out/$level.log" || echo "level $level: no summary (see $out/$level.log)"
done
for level in "${levels[@]}"; do grep -h '^stuck:\|^stall:' "$out/$level.log"; done
exit $failed
