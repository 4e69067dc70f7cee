#!/usr/bin/env bash
# Builds the browser page and plays it in headless Chromium (tests/web). The
# title screen is compared with the headless driver's drawing and every room is
# played again from the autoplay's record, so the driver and the autoplay of
# the plain build (build/) are built first (scripts/test.sh has built them).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web-build.sh
# Debian's Emscripten finds its JavaScript tools (acorn) there; every link needs it.
export NODE_PATH=/usr/share/nodejs
# The same page with a pack that lacks nearly everything, for the missing-file cases.
cmake --build build-web --target pellinqua-web-sparse
# The driver draws the reference frames; the autoplay records each room for the page to play again.
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target pellinqua-driver autoplay_tests
cd tests/web
# The pinned test library only; the browser is Debian's.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
# The files run side by side, each with its own browser.
node --test --test-timeout=600000 page.test.mjs app.test.mjs rooms.test.mjs serve.test.mjs
