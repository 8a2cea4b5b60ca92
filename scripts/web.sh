#!/usr/bin/env bash
# Builds the web edition (the engine in WebAssembly, the page and the player)
# and serves it on this machine for trying.
# Usage: scripts/web.sh [port]   (default 8028)
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-8028}
scripts/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web --target quillon_web -j "$(nproc)"

dir=build-web/quillon-web
echo "Serving $dir at http://localhost:$port/  (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir"
