#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in five
# builds: the web edition (the engine in WebAssembly, its tests under node),
# the full build (windows offscreen), the engine alone without Qt, the fuzz
# harnesses for a minute each, and the monkey in a sanitizer build.
# Every build runs even when an earlier one failed; the last lines say how
# each went, and the exit status is not 0 when any failed.
set -uo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh || exit 1
jobs=$(nproc)
# Every ctest run's output, for the count at the end.
ctest_log=$(mktemp)
trap 'rm -f "$ctest_log"' EXIT
run_ctest() {
  ctest "$@" | tee -a "$ctest_log"
}

# One build: configure, build, test; stops at its first failing step.
build_and_test() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null &&
    cmake --build --preset "$preset" -j "$jobs" "$@" &&
    run_ctest --preset "$preset" -j "$jobs"
}

# The monkey needs only the program and itself from the sanitizer build.
monkey_under_sanitizers() {
  cmake --preset asan >/dev/null &&
    cmake --build --preset asan -j "$jobs" --target quillon_monkey &&
    run_ctest --preset asan -R '^monkey$'
}

# The engine's tests compiled to WebAssembly and run by node, and the page's
# module: Emscripten is installed only for this stage.
web_edition() {
  scripts/install-deps.sh web && build_and_test web
}

summary=()
failed=0
stage() {
  local name=$1
  shift
  echo "=== $name"
  local start=$SECONDS
  if "$@"; then
    summary+=("$name: passed ($((SECONDS - start)) s)")
  else
    summary+=("$name: FAILED ($((SECONDS - start)) s)")
    failed=1
  fi
}

# The web edition first: the full build's browser tests load its page.
stage "web edition" web_edition
stage "full build" build_and_test default
stage "engine without Qt" build_and_test core-only
stage "fuzz harnesses" build_and_test fuzz
stage "monkey under sanitizers" monkey_under_sanitizers

echo "=== summary"
printf '%s\n' "${summary[@]}"
grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$ctest_log" |
  awk '{ for (i = 1; i <= NF; ++i) { if ($i == "failed" && $(i + 1) == "out") { fail += $(i - 2); total += $(i + 3) } } }
       END { printf "tests: %d passed, %d failed\n", total - fail, fail }'
exit "$failed"
