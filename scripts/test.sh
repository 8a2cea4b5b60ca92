#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# the full build (windows offscreen), the engine alone without Qt, then the
# fuzz harnesses for a minute each.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$jobs"

cmake --preset core-only >/dev/null
cmake --build --preset core-only -j "$jobs"
ctest --preset core-only -j "$jobs"

# The fuzz harnesses, each fuzzed for a minute from its seeds.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
