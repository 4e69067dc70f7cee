#!/usr/bin/env bash
# Installs what playing needs, builds the game (in build-play/) and opens its window.
# Arguments go to the game, for example: scripts/play.sh --size 568x320
set -euo pipefail
cd "$(dirname "$0")/.."

# Asked first: without a display there is nothing to install or build for.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open." >&2
  echo "play: the headless driver plays the game without one; see \"The headless driver\" in README.md." >&2
  exit 1
fi

bash scripts/setup.sh play
# A folder of its own without tests or benchmarks, whose libraries only the tests need.
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLINQUA_WINDOW=ON -DPELLINQUA_TESTS=OFF \
  -DPELLINQUA_BENCHMARKS=OFF >/dev/null
cmake --build build-play --target pellinqua
exec build-play/bin/pellinqua "$@"
