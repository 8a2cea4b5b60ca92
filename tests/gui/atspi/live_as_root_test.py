"""The real program as root, started as a user starts it: no switch for the
browser engine in its environment. F5 in a generator window and Done
through to the code preview must say why the page does not play, and the
program must keep running and answering.

Run by run-atspi-test.sh, with Debian's python3 (pyatspi). Exits 77 (skipped)
when not run as root.
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile

import pyatspi
from gi.repository import Atspi, GLib

from atspi_test import CALL_TIMEOUT_MS, FOCUS_ROLES, MESSAGE_ROLES, Failed, Program, actions, descendants, \
    find_showing, wait_for

KEY_F5 = 0xffc2  # the X keysym
# The sentence that tells how to play the page anyway.
HOW = "QTWEBENGINE_DISABLE_SANDBOX=1"


def alive(program, what):
    if program.process.poll() is not None:
        raise Failed("the program ended with %d after %s" % (program.process.returncode, what))


def saying(window, text):
    """A line of the window that holds text."""
    return next((a for a in descendants(window) if text in a.name), None)


def check(path, shots):
    workdir = tempfile.mkdtemp(prefix="quillon-live-root-")
    program = Program(path, workdir, shots, engine_switches=False)
    try:
        main = wait_for("the main window", lambda: program.window_titled("Quillon 3.0", {pyatspi.ROLE_FRAME}))
        program.press(main, "Clock Applet")
        clock = wait_for("the clock window", lambda: program.window_titled("Clock Applet"))
        program.run_steps(clock, [("type", "Applet Width:", "200"), ("type", "Applet Height:", "40")])

        # F5 from the keyboard, with the focus in the window's first box.
        box = wait_for("the width box", lambda: find_showing(clock, "Applet Width:", FOCUS_ROLES))
        box.queryAction().doAction(actions(box).index("SetFocus"))
        wait_for("the focus in the width box", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
        pyatspi.Registry.generateKeyboardEvent(KEY_F5, None, pyatspi.KEY_SYM)
        question = wait_for("Live Preview's question", lambda: next(
            (w for w in program.top_windows() if w.getRole() in MESSAGE_ROLES and saying(w, HOW)), None))
        said = saying(question, HOW).name
        for part in ("root", "Do you want to save the page instead"):
            if part not in said:
                raise Failed("Live Preview said %r, without %r" % (said, part))
        program.screenshot("live-as-root-question")
        program.press(question, "No")
        wait_for("the question to close", lambda: not any(
            w.getRole() in MESSAGE_ROLES and saying(w, HOW) for w in program.top_windows()))
        alive(program, "F5")

        program.press(clock, "Done")
        advice = wait_for("Done's advice", lambda: program.window_titled("Quillon 3.0", MESSAGE_ROLES))
        program.press(advice, "OK")
        preview = wait_for("the code preview", lambda: program.window_titled("Code Preview Box"))
        wait_for("why the page does not play", lambda: saying(preview, HOW))
        program.screenshot("live-as-root-preview")
        # Still answering: Close brings the main window back.
        program.press(preview, "Close")
        wait_for("the code preview to close", lambda: not program.window_titled("Code Preview Box"))
        alive(program, "the code preview")
        wait_for("the main window again", lambda: program.window_titled("Quillon 3.0", {pyatspi.ROLE_FRAME}))
        alive(program, "closing the code preview")
    finally:
        program.stop()
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--shots", help="a folder for the pictures")
    args = parser.parse_args()
    if os.geteuid() != 0:
        print("not root: nothing to check here")
        return 77
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    try:
        check(args.program, args.shots)
    except (Failed, GLib.GError) as e:
        print("FAIL " + str(e))
        return 1
    print("live view as root: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
