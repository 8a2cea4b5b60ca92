#!/usr/bin/env bash
# Runs the AT-SPI test on a display and session bus of its own:
#   run-atspi-test.sh <python3 with pyatspi> <test script> [its arguments...]
# Outside: a private session bus (dbus-run-session). Inside: a private X
# server and the AT-SPI bus, both started here and ended here.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session: run scripts/install-deps.sh" >&2; exit 2; }
  exec dbus-run-session -- bash "$0" --inside "$@"
fi
shift
python=$1
shift

launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb "$launcher"; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 2; }
done
"$python" -c 'import pyatspi' || { echo "$python cannot import pyatspi: run scripts/install-deps.sh" >&2; exit 2; }

pids=()
workdir=$(mktemp -d)
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display and names it: no race with other tests'
# servers, as xvfb-run -a has when two start at once. No reset when its
# last client leaves: the launcher's visit would close it to the program.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$workdir/display" 2>"$workdir/xvfb.log" &
pids+=($!)
for ((tries = 0; tries < 1200; tries++)); do
  grep -q '^[0-9][0-9]*$' "$workdir/display" 2>/dev/null && break
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 2; }
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$workdir/display" || { echo "Xvfb named no display" >&2; exit 2; }
export DISPLAY=":$(cat "$workdir/display")"

# The launcher starts the accessibility bus and, on it, the registry; both
# end with it.
"$launcher" --launch-immediately --a11y=1 &
pids+=($!)
for ((tries = 0; tries < 1200; tries++)); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done

"$python" "$@"
