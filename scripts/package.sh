#!/usr/bin/env bash
# Builds the Debian packages into build-package/: quillon_<version>_<arch>.deb
# and, where Qt WebEngine is installed, quillon-live-preview_<version>_<arch>.deb.
# Install them with: sudo apt-get install ./build-package/quillon*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_BENCH=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build build-package -j "$(nproc)" --target quillon quillon-gen quillon_icon_png quillon_compressed_docs
(cd build-package && cpack -G DEB)
ls -1 build-package/quillon*.deb
