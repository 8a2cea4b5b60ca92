#!/usr/bin/env bash
# Builds the Debian package quillon_<version>_<arch>.deb into build-package/.
# Install it with: sudo apt-get install ./build-package/quillon_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_BENCH=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build build-package -j "$(nproc)" --target quillon quillon-gen quillon_icon_png quillon_compressed_docs
(cd build-package && cpack -G DEB)
ls -1 build-package/quillon_*.deb
