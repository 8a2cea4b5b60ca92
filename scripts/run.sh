#!/usr/bin/env bash
# Installs what is missing, builds and starts Quillon. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target quillon
exec build/src/gui/quillon "$@"
