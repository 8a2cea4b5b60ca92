#!/usr/bin/env python3
"""Start-up time and peak memory of `quillon --no-splash` beside an empty Qt
main window, under Xvfb.

Beside the empty window, a window with one label shows what any window with
text pays for setting up fonts.

Time: from starting the process until its main window is mapped (viewable),
polled with xwininfo. Peak memory: VmHWM of the process once the window is up.
Usage: bench/startup/measure.py BUILD_DIR [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7

programs = {
    "empty Qt window": ([os.path.join(build, "bench/startup/empty_window")], "Empty Window"),
    "one-label Qt window": ([os.path.join(build, "bench/startup/empty_window"), "--label"], "Empty Window"),
    "quillon --no-splash": ([os.path.join(build, "src/gui/quillon"), "--no-splash"], "Quillon 3.0"),
}


def mapped(title, env):
    out = subprocess.run(["xwininfo", "-name", title], env=env, capture_output=True, text=True)
    return "IsViewable" in out.stdout


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def measure(cmd, title, env):
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = start + 20
        while not mapped(title, env):
            if time.perf_counter() > deadline or proc.poll() is not None:
                raise RuntimeError(f"{cmd[0]}: no window ({proc.poll()}): {proc.stderr.read(2000) if proc.poll() is not None else b''}")
            time.sleep(0.005)
        elapsed = time.perf_counter() - start
        time.sleep(0.3)  # let the first paint finish before reading the peak
        return elapsed, peak_kib(proc.pid)
    finally:
        proc.kill()
        proc.wait()


def main():
    # Xvfb picks a free display and writes its number to the pipe.
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-noreset", "-screen", "0", "1280x1024x24"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        display = ":" + pipe.readline().strip()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    for _ in range(200):  # wait until the server answers
        if subprocess.run(["xwininfo", "-root"], env=env, capture_output=True).returncode == 0:
            break
        time.sleep(0.05)
    try:
        for cmd, title in programs.values():
            measure(cmd, title, env)  # warm the file cache
        # Rounds take each program in turn, so drift hits them alike.
        samples = {name: [] for name in programs}
        for _ in range(runs):
            for name, (cmd, title) in programs.items():
                samples[name].append(measure(cmd, title, env))
        results = {name: (statistics.median(s[0] for s in runs_),
                          statistics.median(s[1] for s in runs_))
                   for name, runs_ in samples.items()}
        base_t, base_m = results["empty Qt window"]
        print(f"{'program':24} {'median ms':>10} {'peak RSS MiB':>13} {'time x':>7} {'RSS x':>6}")
        for name, (t, m) in results.items():
            print(f"{name:24} {t * 1000:10.1f} {m / 1024:13.1f} {t / base_t:7.2f} {m / base_m:6.2f}")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
