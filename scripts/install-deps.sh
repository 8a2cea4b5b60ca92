#!/usr/bin/env bash
# Installs the Debian packages Quillon needs to build, test and run.
# Usage: scripts/install-deps.sh [core|web]   ("core": only what the Qt-free build needs;
# "web": that and Emscripten, for the web edition)
set -euo pipefail

core_packages=(build-essential cmake ninja-build ccache nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev nodejs)
core_packages+=(terser)  # the player's size test minifies with it
gui_packages=(qt6-base-dev qt6-svg-dev libgl1-mesa-dev libxkbcommon-dev xvfb xauth x11-utils imagemagick fonts-dejavu-core chromium
              desktop-file-utils appstream man-db groff-base dpkg-dev file lintian
              libfontconfig-dev valgrind)  # valgrind: the start-up benchmark's instruction counts
gui_packages+=(firefox-esr)  # the browser tests' second browser, driven over WebDriver BiDi
# The accessibility test over AT-SPI: the session bus, the AT-SPI registry and Debian's pyatspi.
gui_packages+=(dbus dbus-x11 at-spi2-core python3-pyatspi)
gui_packages+=(sox)  # the browser tests' AU sounds
# The live view, a module loaded on first use: Qt WebEngine.
gui_packages+=(qt6-webengine-dev)
# The fuzz harnesses: clang with its sanitizer and libFuzzer runtimes.
fuzz_packages=(clang libclang-rt-dev)

# The web edition (scripts/web.sh and the test command's web stage): Emscripten
# with its own clang and LLVM, large, so only when asked for.
web_packages=(emscripten)

packages=("${core_packages[@]}")
case "${1:-}" in
  core) ;;
  web) packages+=("${web_packages[@]}") ;;
  *) packages+=("${gui_packages[@]}" "${fuzz_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
