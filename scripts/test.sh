#!/usr/bin/env bash
# Builds the project twice, normally and with AddressSanitizer + UndefinedBehavior-
# Sanitizer, and runs every test on both builds; then builds the browser page and
# plays it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0

run() {
  local dir=$1
  shift
  echo "== configure $dir"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  echo "== build $dir"
  cmake --build "$dir" -j "$jobs"
  echo "== test $dir"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

run build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run build-asan -DCMAKE_BUILD_TYPE=Debug -DPELLINQUA_SANITIZE=ON
# libFuzzer on the readers of outside input, a few seconds each; scripts/fuzz.sh runs longer.
bash scripts/fuzz.sh --fresh "${PELLINQUA_FUZZ_SECONDS:-5}"
echo "== browser page"
bash scripts/web-test.sh
echo "== all tests passed: both builds, the fuzzing and the browser page"
