#!/usr/bin/env bash
# Builds the browser page with Debian's Emscripten into build-web/page: index.html,
# the game's wasm and script, and the packed asset pack. Any static web server can
# serve that folder; scripts/web-serve.sh does on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh web
# Debian's Emscripten finds its JavaScript tools (acorn) there.
export NODE_PATH=/usr/share/nodejs
deps=$(pwd)/build-web-deps/prefix
bash scripts/web-deps.sh "$deps"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$deps" -DCMAKE_FIND_ROOT_PATH="$deps" >/dev/null
cmake --build build-web --target pellinqua-web -j "$(nproc 2>/dev/null || echo 2)"
echo "web-build: the page is in build-web/page"
