#!/usr/bin/env bash
# Scene changes through every screen and room in the sanitized build, sampling
# nodes, pictures, looped sounds and the heap at each return to level selection.
#   scripts/soak.sh [CHANGES]   default 10000 (the test command runs 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

changes=${1:-10000}
case $changes in '' | *[!0-9]*) echo "soak: CHANGES must be a whole number" >&2 && exit 2 ;; esac

bash scripts/setup.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELLINQUA_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$(nproc 2>/dev/null || echo 2)" --target game_tests
PELLINQUA_SOAK_CHANGES=$changes build-asan/bin/game_tests --gtest_filter='SoakTest.*' 2>&1 | grep -v '^pellinqua: warning'
