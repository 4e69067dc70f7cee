#!/usr/bin/env bash
# Random fingers, keys and interruptions on every screen and in every room, in the
# sanitized build, for as long as asked.
#   scripts/monkey.sh SEEDS MINUTES
# SEEDS: a count (seeds 1 to N) or a list such as 4,9,12. MINUTES: game time of each
# of the two runs per seed (the whole game, then room by room). Seeds run side by
# side; each one's log is build-asan/monkey/seed-N.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [ $# -ne 2 ]; then
  echo "usage: scripts/monkey.sh SEEDS MINUTES" >&2
  exit 2
fi
case $1 in
  *[!0-9,]* | '') echo "monkey: SEEDS is a count or a comma-separated list" >&2 && exit 2 ;;
  *,*) IFS=, read -r -a seeds <<<"$1" ;;
  *) seeds=($(seq 1 "$1")) ;;
esac
minutes=$2

bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELLINQUA_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs" --target game_tests
mkdir -p build-asan/monkey

run_seed() {
  PELLINQUA_MONKEY_SEEDS=$1 PELLINQUA_MONKEY_MINUTES=$minutes build-asan/bin/game_tests \
    --gtest_filter='Seeds/RandomInputTest.*' >"build-asan/monkey/seed-$1.log" 2>&1
}
export -f run_seed
export minutes
if printf '%s\n' "${seeds[@]}" | xargs -P "$jobs" -I{} bash -c 'run_seed {} && echo "== seed {}: passed" || { echo "== seed {}: FAILED, see build-asan/monkey/seed-{}.log"; exit 1; }'; then
  echo "== monkey: ${#seeds[@]} seeds, $minutes minutes each run, all passed"
else
  exit 1
fi
