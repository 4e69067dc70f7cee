#!/usr/bin/env bash
# Serves the browser page on this machine, building it first when it is not built.
# Options: --bind ADDRESS (default 127.0.0.1, this machine only; 0.0.0.0 lets a phone
# on the same network in), --port N (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/page/index.html ] || bash scripts/web-build.sh
exec node hosts/web/serve.mjs --dir build-web/page "$@"
