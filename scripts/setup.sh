#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and play.
# Safe to run again: it installs only what is missing. Root runs apt directly,
# anyone else through sudo.
set -euo pipefail

packages=(
  # build and test
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # libraries the game and its hosts use
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev libstb-dev nlohmann-json3-dev
  # tests that write pictures too large to commit; the window's decoding ahead
  libpng-dev
  # libFuzzer and its sanitizers (scripts/fuzz.sh)
  clang libclang-rt-14-dev
  # the screenshot sheet and the room test pictures; the pack's palettes
  python3-pil pngquant
  # window tests without a display
  xvfb xdotool imagemagick
  # the browser page: its compiler, pugixml's source tools, and the browser its test drives
  emscripten dpkg-dev chromium
)
# The demo recording (scripts/demo.sh) also needs ffmpeg; only it asks for it.
if [ "${1:-}" = "--demo" ]; then
  packages+=(ffmpeg)
fi
# The page's test runs on Node and npm; the machine may bring its own build of both.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: everything is installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
