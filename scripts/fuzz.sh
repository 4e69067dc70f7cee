#!/usr/bin/env bash
# Fuzzes the game's readers of outside input with libFuzzer (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer): particle descriptions, pictures and driver lines.
#   scripts/fuzz.sh [--fresh] [SECONDS] [TARGET...]   default: 60 seconds each, every target
# Targets run side by side. What each run learns is kept in build-fuzz/corpus and
# grows run by run (--fresh starts from the repo's seeds alone and keeps nothing,
# so a short run stays short); a finding is written to build-fuzz/findings and
# stops the run.
# Add each finding, once fixed, to tests/fuzz/corpus/TARGET as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

fresh=0
if [ "${1:-}" = --fresh ]; then
  fresh=1
  shift
fi
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(particles picture driver)
case $seconds in '' | *[!0-9]*) echo "fuzz: SECONDS must be a whole number" >&2 && exit 2 ;; esac

bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0

build=$root/build-fuzz
echo "== configure $build"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELLINQUA_FUZZ=ON \
  -DPELLINQUA_WINDOW=OFF -DPELLINQUA_BENCHMARKS=OFF >/dev/null
echo "== build fuzz targets"
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/findings"
pids=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  [ $fresh -eq 0 ] || corpus=$build/fresh-corpus/$target
  [ $fresh -eq 0 ] || rm -rf "$corpus"
  mkdir -p "$corpus"
  # New inputs go to the build's own corpus, never into the repo's seeds; the
  # game's warnings (standard error) are closed off to keep the run quick.
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -close_fd_mask=2 \
    -artifact_prefix="$build/findings/$target-" "$corpus" "tests/fuzz/corpus/$target" \
    >"$build/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "== fuzz ${targets[$i]}: $(grep -E '^Done [0-9]+ runs' "$build/${targets[$i]}.log" | tail -1)"
  else
    failed=1
    echo "== fuzz ${targets[$i]} FAILED; log: $build/${targets[$i]}.log"
    tail -40 "$build/${targets[$i]}.log"
  fi
done
exit $failed
