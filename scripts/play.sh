#!/usr/bin/env bash
# Installs what is missing, builds the game (in build/, shared with the tests) and opens its
# window. Arguments go to the game, for example: scripts/play.sh --size 568x320
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DPELLINQUA_WINDOW=ON >/dev/null
cmake --build build --target pellinqua pellinqua-driver

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open." >&2
  echo "play: the headless driver plays the game without one, for example:" >&2
  echo "  printf 'launch\\nwait 2.5\\nscene\\n' | build/bin/pellinqua-driver" >&2
  exit 1
fi
exec build/bin/pellinqua "$@"
