#!/usr/bin/env bash
# Installs the Debian packages a command needs, by profile:
#   scripts/setup.sh [PROFILE...]   play, test, web, demo or assets; default test
# play: what building and opening the game window needs. web: play and the browser
# page (its compiler and the browser its test drives). test: everything the test
# command runs, the page included. demo: test and ffmpeg. assets: what
# tools/make-assets.sh draws, synthesises and encodes the pack with.
# Safe to run again: it installs only what is missing. Root runs apt directly,
# anyone else through sudo.
set -euo pipefail

play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libpugixml-dev libstb-dev nlohmann-json3-dev
  # the window's decoding ahead
  libpng-dev
)
web=(
  # its compiler, pugixml's source tools, and the browser its test drives
  emscripten dpkg-dev chromium
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # libFuzzer and its sanitizers (scripts/fuzz.sh)
  clang libclang-rt-14-dev
  # the screenshot sheet and the room test pictures; the pack's palettes
  python3-pil pngquant
  # window tests without a display
  xvfb xdotool imagemagick
  # the package test checks the desktop entry it installs
  desktop-file-utils
)

assets=(librsvg2-bin sox lame espeak-ng fonts-quicksand python3-pil)

profiles=("$@")
[ ${#profiles[@]} -gt 0 ] || profiles=(test)
packages=()
for profile in "${profiles[@]}"; do
  case $profile in
    play) packages+=("${play[@]}") ;;
    web) packages+=("${play[@]}" "${web[@]}") ;;
    test) packages+=("${play[@]}" "${web[@]}" "${test[@]}") ;;
    demo) packages+=("${play[@]}" "${web[@]}" "${test[@]}" ffmpeg) ;;
    assets) packages+=("${assets[@]}") ;;
    *)
      echo "usage: scripts/setup.sh [play|test|web|demo|assets]..." >&2
      exit 2
      ;;
  esac
done
# The page's test runs on Node and npm; the machine may bring its own build of both.
if printf '%s\n' "${packages[@]}" | grep -qx chromium && { ! command -v node >/dev/null || ! command -v npm >/dev/null; }; then
  packages+=(nodejs npm)
fi

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: everything for ${profiles[*]} is installed"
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
