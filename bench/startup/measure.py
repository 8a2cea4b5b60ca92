#!/usr/bin/env python3
"""Start-up time, peak memory and instruction count of `quillon --no-splash`
beside an empty Qt main window and a Qt main window with one label, under Xvfb.

The one-label window is the yardstick: any window with text pays for setting
up fonts, so it is the floor the toolkit allows. The ratios are to it.

Time: from starting the process until the X server maps its main window, as
`xev` watching the root window reports the MapNotify event; the median of the
rounds, and beside it the median of each round's ratio to the yardstick.
(Polling with xwininfo, as this did first, starts a process every few
milliseconds beside the one measured and sees the window only at the next
poll.) Peak memory: VmHWM of the process once the window is up; the median of
the rounds.

Instructions: each program run once under valgrind's callgrind with
--quit-when-shown, which ends it after its window's first paint. Unlike
wall-clock time, the count hardly moves from run to run or with the machine's
load, so its ratio is the one to trust on a busy machine. It is skipped when
valgrind is not installed, or with --no-instructions.

Session bus: by default there is none, as on a bare X server; every program
then has libdbus start one for the display (dbus-launch) when it first asks
for it, which accessibility does before the window shows. A desktop session
always has one: --session-bus starts a bus of its own for the programs, so
the figures are those of a desktop.

Usage: bench/startup/measure.py BUILD_DIR [RUNS] [--no-instructions] [--session-bus]
"""
import glob
import os
import queue
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

args = [a for a in sys.argv[1:] if not a.startswith("--")]
build = args[0] if args else "build"
runs = int(args[1]) if len(args) > 1 else 15
count_instructions = "--no-instructions" not in sys.argv and shutil.which("valgrind") is not None
session_bus = "--session-bus" in sys.argv

BASELINE = "one-label Qt window"
programs = {
    "empty Qt window": ([os.path.join(build, "bench/startup/empty_window")], "Empty Window"),
    BASELINE: ([os.path.join(build, "bench/startup/empty_window"), "--label"], "Empty Window"),
    "quillon --no-splash": ([os.path.join(build, "src/gui/quillon"), "--no-splash"], "Quillon 3.0"),
}


class MapWatcher:
    """The top-level windows the X server maps, each with the moment it was told."""

    def __init__(self, env):
        self.env = env
        self.events = queue.Queue()
        self.xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        mapping = False
        for line in self.xev.stdout:
            now = time.perf_counter()
            if line.startswith("MapNotify"):
                mapping = True
                continue
            if mapping:
                # "event 0x...., window 0x...., override NO": the next line.
                mapping = False
                m = re.search(r"window (0x[0-9a-f]+), override (\w+)", line)
                if m and m.group(2) == "NO":
                    self.events.put((now, m.group(1)))

    def mapped_after(self, start, deadline):
        """The first window mapped after start: (moment, window id), or None."""
        while True:
            try:
                moment, window = self.events.get(timeout=max(0.0, deadline - time.perf_counter()))
            except queue.Empty:
                return None
            if moment >= start:
                return moment, window

    def title(self, window):
        out = subprocess.run(["xprop", "-id", window, "WM_NAME"], env=self.env, capture_output=True, text=True)
        m = re.search(r'= "(.*)"', out.stdout)
        return m.group(1) if m else ""

    def close(self):
        self.xev.kill()
        self.xev.wait()


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def measure(cmd, title, env, watcher):
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        seen = watcher.mapped_after(start, start + 20)
        if seen is None:
            raise RuntimeError(f"{cmd[0]}: no window ({proc.poll()}): {proc.stderr.read(2000) if proc.poll() is not None else b''}")
        moment, window = seen
        time.sleep(0.3)  # let the first paint finish before reading the peak
        peak = peak_kib(proc.pid)
        shown = watcher.title(window)
        if shown != title:
            raise RuntimeError(f"{cmd[0]}: the window mapped first is {shown!r}, not {title!r}")
        return moment - start, peak
    finally:
        proc.kill()
        proc.wait()
        time.sleep(0.1)  # the X server lets go of the window before the next start


def instructions(cmd, env):
    """Instructions the program's own process runs until its first paint.

    Only that process counts: a child it forks (D-Bus starting a session bus
    where there is none) is left out, as it runs beside the program.
    """
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.%p")
        proc = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + cmd + ["--quit-when-shown"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=600)
        if proc.returncode != 0:
            raise RuntimeError(f"{cmd[0]} under callgrind: exit {proc.returncode}: {proc.stderr[-2000:]}")
        # valgrind runs the program in its own process: the first pid it reports.
        pid = re.search(r"^==(\d+)==", proc.stderr, re.M).group(1)
        for path in glob.glob(os.path.join(folder, "callgrind.*")):
            if path.endswith("." + pid):
                with open(path) as f:
                    for line in f:
                        if line.startswith("summary:") or line.startswith("totals:"):
                            return int(line.split()[1])
    raise RuntimeError(f"{cmd[0]}: no callgrind count")


def main():
    # Xvfb picks a free display and writes its number to the pipe.
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-noreset", "-screen", "0", "1280x1024x24"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        display = ":" + pipe.readline().strip()
    env = dict(os.environ, DISPLAY=display)
    bus = None
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    if session_bus:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    env.pop("QT_QPA_PLATFORM", None)
    load_before = " ".join(open("/proc/loadavg").read().split()[:3])
    for _ in range(200):  # wait until the server answers
        if subprocess.run(["xwininfo", "-root"], env=env, capture_output=True).returncode == 0:
            break
        time.sleep(0.05)
    watcher = MapWatcher(env)
    time.sleep(0.5)  # until xev watches
    try:
        for cmd, title in programs.values():
            measure(cmd, title, env, watcher)  # warm the file cache
        # Rounds take each program once, in an order of their own, so drift
        # and whatever the program before leaves behind hit them alike.
        samples = {name: [] for name in programs}
        shuffler = random.Random(1)
        for _ in range(runs):
            order = list(programs)
            shuffler.shuffle(order)
            for name in order:
                cmd, title = programs[name]
                samples[name].append(measure(cmd, title, env, watcher))
        results = {name: (statistics.median(s[0] for s in runs_),
                          statistics.median(s[1] for s in runs_))
                   for name, runs_ in samples.items()}
        # Each round's time over the yardstick's in the same round: a round
        # slowed as a whole (the machine busy for a moment) moves it little.
        paired = {name: statistics.median(a[0] / b[0] for a, b in zip(runs_, samples[BASELINE]))
                  for name, runs_ in samples.items()}
        counts = {name: instructions(cmd, env) for name, (cmd, _) in programs.items()} if count_instructions else {}
        base_t, base_m = results[BASELINE]
        load_after = " ".join(open("/proc/loadavg").read().split()[:3])
        print(f"{runs} rounds on {os.cpu_count()} cores, {'a session bus' if session_bus else 'no session bus'}; "
              f"load average {load_before} before, {load_after} after")
        print(f"{'program':24} {'median ms':>10} {'peak RSS MiB':>13} {'instructions':>14} "
              f"{'time x':>7} {'per round':>10} {'RSS x':>6} {'instr. x':>9}")
        for name, (t, m) in results.items():
            count = f"{counts[name]:14,}" if name in counts else f"{'-':>14}"
            ratio = f"{counts[name] / counts[BASELINE]:9.2f}" if name in counts else f"{'-':>9}"
            print(f"{name:24} {t * 1000:10.1f} {m / 1024:13.1f} {count} {t / base_t:7.2f} {paired[name]:10.2f} "
                  f"{m / base_m:6.2f} {ratio}")
        print(f"ratios (x) are to the {BASELINE}: time x of the medians, per round the median of each round's ratio")
    finally:
        watcher.close()
        if bus:
            bus.terminate()
            bus.wait()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
