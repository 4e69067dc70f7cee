#!/usr/bin/env bash
# Builds the browser page and plays it in headless Chromium (tests/web). The
# title screen is compared with the headless driver's drawing, so the driver of
# the plain build (build/) must exist: scripts/test.sh builds it first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web-build.sh
# Debian's Emscripten finds its JavaScript tools (acorn) there; every link needs it.
export NODE_PATH=/usr/share/nodejs
# The same page with a pack that lacks nearly everything, for the missing-file cases.
cmake --build build-web --target pellinqua-web-sparse
if [ ! -x build/bin/pellinqua-driver ]; then
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target pellinqua-driver
fi
cd tests/web
# The pinned test library only; the browser is Debian's.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
node --test --test-timeout=300000 page.test.mjs serve.test.mjs
