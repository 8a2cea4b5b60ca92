#!/usr/bin/env bash
# Runs the AT-SPI test on a display and buses of its own:
#   run-atspi-test.sh <python3 with pyatspi> <test script> [its arguments...]
# A private X server, session bus and AT-SPI bus, all started here and
# ended here, also when the run is cut short.
set -euo pipefail

python=$1
shift

launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-daemon dbus-send "$launcher"; do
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
trap 'exit 143' TERM INT HUP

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

# A session bus of its own, ended here like everything else (dbus-run-session
# would leave its bus behind when it is itself ended).
dbus-daemon --session --nofork --print-address=4 4>"$workdir/bus" &
pids+=($!)
for ((tries = 0; tries < 1200; tries++)); do
  [ -s "$workdir/bus" ] && break
  kill -0 "${pids[1]}" 2>/dev/null || { echo "the session bus did not start" >&2; exit 2; }
  sleep 0.1
done
[ -s "$workdir/bus" ] || { echo "the session bus named no address" >&2; exit 2; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$workdir/bus")
export DBUS_SESSION_BUS_ADDRESS

# The launcher starts the accessibility bus and, on it, the registry; both
# end with it.
"$launcher" --launch-immediately --a11y=1 &
pids+=($!)
for ((tries = 0; tries < 1200; tries++)); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done

# In the background, so a signal to this script ends the run at once.
"$python" "$@" &
pids+=($!)
status=0
wait "$!" || status=$?
exit "$status"
