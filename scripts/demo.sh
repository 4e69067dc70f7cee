#!/usr/bin/env bash
# Records the autoplay and films it: docs/autoplay.gif (the README's picture),
# build/demo/autoplay.mp4, and docs/autoplay.md (time and touches per room).
# Installs ffmpeg on demand. Options go to tools/demo.py (--frames DIR keeps the shots).
set -euo pipefail
cd "$(dirname "$0")/.."

command -v ffmpeg >/dev/null || bash scripts/setup.sh --demo
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target pellinqua-driver autoplay_tests

mkdir -p build/demo
PELLINQUA_AUTOPLAY_TRANSCRIPT=build/demo/autoplay.txt PELLINQUA_AUTOPLAY_REPORT=build/demo/rooms.md \
  build/bin/autoplay_tests --gtest_brief=1
{
  echo "# The autoplay, room by room"
  echo
  echo "What \`scripts/demo.sh\` measured on its last run (the autoplay test prints the same table):"
  echo "virtual time from the room on screen to clean, and fingers put down (a tap is one)."
  echo
  cat build/demo/rooms.md
} >docs/autoplay.md
/usr/bin/python3 tools/demo.py build/demo/autoplay.txt "$@"
