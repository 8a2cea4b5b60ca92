"""What a screen reader meets in the running program, read over AT-SPI.

Starts quillon on the display and session bus it is given, opens every
window as a listener would (pressing the main window's buttons, then each
window's own buttons through their accessible actions) and walks each
window's tree: every control a user acts on has a name, every one that can
be clicked has an action, and no control passes for static text.

Run by run-atspi-test.sh, with Debian's python3 (pyatspi).
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

# Generous limits for a loaded machine: they only bound a failure.
CALL_TIMEOUT_MS = 60000
WAIT_LIMIT_S = 180

# Each window: how to reach it and how to leave it.
#   name     what the report calls it
#   opener   the window whose button opens it (None: the program's first window)
#   press    the accessible name of that button
#   menu     or: the menu that opens it and the key that picks it there
#   answer   a message box that comes first, and the button that answers it
#   title    the window's title, as the tree names it
#   close    the button that closes it again (None: it closes only from its
#            title bar, and the program's end closes it)
#   swatches colour buttons it shows
#   before   steps in the opener before the press: ("select", list, row)
#            selects a row of a list or table, ("type", box, text) fills a
#            box, ("keys", box, text) types into it, ("press", button) presses
#   pages    the buttons that step through the window's further pages, in turn
#   static   what takes the focus yet is rightly heard as static text
#   before_close, opener_shows  steps before the close, and a name the
#            opener then shows
#   choose   the caption of a box whose every entry shows other controls,
#            walked entry by entry from the keyboard
WINDOWS = [
    dict(name="main", opener=None, press=None, title="Quillon 3.0", close=None),
    # Opened from its menu with the keyboard, as a listener does (a menu
    # entry's Press runs the window before it answers). Its contact lines
    # take the focus on a click, to be selected and copied.
    dict(name="about", opener="main", menu=("Help", "a"), title="About Quillon", close="OK",
         static=["support@quillon.example", "http://www.quillon.example/"]),
    dict(name="typewriter", opener="main", press="Typewriter Applet", title="Typewriter Text", close="Cancel",
         swatches=2),
    # Qt's own colour dialog: its colour grids are heard as fillers that take
    # the focus; the same colours are reached through its named boxes.
    dict(name="colour", opener="typewriter", press="Text Color: none chosen", title="Select Color", close="OK",
         static=["Basic colors", "Custom colors"], before_close=[("keys", "HTML:", "#0a141e")],
         opener_shows="Text Color: 10,20,30"),
    dict(name="help", opener="typewriter", press="Help", title="Quillon Help", close=None),
    dict(name="swirly", opener="main", press="Swirly Text Applet", title="Swirly Text", close="Cancel", swatches=1),
    dict(name="clock", opener="main", press="Clock Applet", title="Clock Applet", close="Cancel", swatches=1),
    # Done on a clock of a given size: the advice, then the code.
    dict(name="preview", opener="clock", press="Done", answer=("Quillon 3.0", "OK"), title="Code Preview Box",
         close="Close", before=[("type", "Applet Width:", "200"), ("type", "Applet Height:", "40")]),
    dict(name="dynamic button", opener="main", press="Dynamic Button Applet", title="Dynamic Button", close="Cancel"),
    dict(name="applet properties", opener="dynamic button", press="Applet/Text Properties",
         title="Applet Properties", close="Cancel", swatches=2),
    dict(name="font", opener="applet properties", press="Select the font", title="Font", close="Cancel"),
    dict(name="editor", opener="main", press="Animator Applet", title="Animations/Billboards/Slideshows",
         close="Cancel", swatches=1),
    dict(name="frame properties", opener="editor", press="Set Properties", title="Image Properties", close="Cancel",
         before=[("select", "GIF or JPEG Files", 0), ("press", "<---  Add to Image List"),
                 ("select", "Animation Image List", 0)]),
    dict(name="animation wizard", opener="main", press="Animation Wizard", title="Animation Wizard", close=None,
         swatches=1, pages=["Next >>", "Next >>"]),
    dict(name="billboard wizard", opener="main", press="Billboard Wizard", title="Billboard Wizard", close=None,
         swatches=1, pages=["Next >>", "Next >>"]),
    dict(name="image effects", opener="main", press="Image Effects", title="Image Effects", close="Cancel",
         choose="Pick an effect:", swatches=1),
    dict(name="fade", opener="main", press="Fading Applet", title="Fade-in/Fade-out", close="Cancel", swatches=4),
    dict(name="password", opener="main", press="Password Applet", title="Password Protection", close="Cancel"),
    dict(name="status bar", opener="main", press="Scrolling Text Applet", title="Status Bar Scrolling Text",
         close="Cancel"),
]

# Roles a user acts on or reads a value from: each needs a name.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_PAGE_TAB,
}
# Roles that are clicked: each needs an action that does what a click does.
CLICK_ACTIONS = {
    pyatspi.ROLE_PUSH_BUTTON: {"Press"},
    pyatspi.ROLE_TOGGLE_BUTTON: {"Press", "Toggle"},
    pyatspi.ROLE_CHECK_BOX: {"Press", "Toggle"},
    pyatspi.ROLE_RADIO_BUTTON: {"Press", "Toggle"},
    pyatspi.ROLE_COMBO_BOX: {"Press", "ShowMenu"},
    pyatspi.ROLE_PAGE_TAB: {"Press", "SetFocus"},
}
# Roles reached from the keyboard: each must take the focus.
FOCUS_ROLES = {
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
}
STATIC_ROLES = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL}
MESSAGE_ROLES = {pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG}
SWATCH_NAME = re.compile(r".+: (none chosen|\d{1,3},\d{1,3},\d{1,3})$")

KEY_DOWN = 0xff54  # the X keysym

# A one-pixel GIF for the image lists, so the steps that need a picture have one.
PIXEL_GIF = bytes.fromhex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b")


class Failed(Exception):
    pass


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.GError:
        return False


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def wait_for(what, probe):
    """Polls probe until it returns something; the limit only bounds a failure."""
    deadline = time.monotonic() + WAIT_LIMIT_S
    error = ""
    while True:
        # A window being rebuilt may drop an object while it is read.
        try:
            found = probe()
        except GLib.GError as e:
            found, error = None, " (" + e.message + ")"
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failed("gave up waiting for " + what + error)
        time.sleep(0.1)


def descendants(acc):
    for child in acc:
        if child is None or not showing(child):
            continue
        yield child
        yield from descendants(child)


def find_showing(window, name, roles=None):
    for acc in descendants(window):
        if acc.name == name and (roles is None or acc.getRole() in roles):
            return acc
    return None


def captions(acc):
    """The labels that name a control (group boxes around it do not count)."""
    found = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            target = relation.getTarget(i)
            if target is not None and target.getRole() == pyatspi.ROLE_LABEL and target.name.strip():
                found.append(target.name)
    return found


def entries(combo):
    """What a box can show: its list's entries and the text typed in it."""
    found = {""}
    for child in combo:
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX):
            found.update(item.name for item in child if item is not None)
        elif child.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            found.add(child.queryText().getText(0, -1))
    return found


def label_of(acc):
    return "%s \"%s\"" % (acc.getRoleName(), acc.name)


def tree_problems(window, swatches, static=()):
    """Everything a listener would stumble on in one window's tree; adds the
    colour buttons it shows to swatches."""
    problems = []
    for acc in descendants(window):
        role = acc.getRole()
        parent = acc.parent
        # The line inside an editable box is named by the box around it.
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and parent is not None and \
                parent.getRole() == pyatspi.ROLE_COMBO_BOX:
            continue
        names = actions(acc)
        state = acc.getState()
        if role in NAMED_ROLES and not acc.name.strip():
            problems.append("no name: %s (actions %s)" % (acc.getRoleName(), names))
        wanted = CLICK_ACTIONS.get(role)
        # A control that cannot be used now offers nothing to do.
        if wanted and state.contains(pyatspi.STATE_ENABLED) and not wanted & set(names):
            problems.append("clickable without an action to click it: %s has %s" % (label_of(acc), names))
        if role in FOCUS_ROLES and state.contains(pyatspi.STATE_ENABLED) and \
                not state.contains(pyatspi.STATE_FOCUSABLE):
            problems.append("cannot take the focus: " + label_of(acc))
        # Text a user only reads takes no focus and has nothing to press: one
        # that does is a control a listener hears as static text. A document
        # read with the caret (it has a text to read) is the exception.
        if role in STATIC_ROLES and (names or state.contains(pyatspi.STATE_FOCUSABLE)) and \
                (set(names) - {"SetFocus"} or "Text" not in acc.get_interfaces()) and acc.name not in static:
            problems.append("a control heard as static text: %s with %s" % (label_of(acc), names))
        # A box is heard by the entry it shows: a caption, or a name of its
        # own, must say what it is for.
        if role == pyatspi.ROLE_COMBO_BOX and not captions(acc) and acc.name in entries(acc):
            problems.append("named only by its entry, no caption: " + label_of(acc))
        if role == pyatspi.ROLE_PUSH_BUTTON and SWATCH_NAME.match(acc.name):
            swatches.add(acc.name)
    return problems


class Program:
    """The running program and its windows in the accessibility tree."""

    def __init__(self, path, workdir, shots, engine_switches=True):
        self.shots = shots
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   HOME=os.path.join(workdir, "home"), XDG_CONFIG_HOME=os.path.join(workdir, "home", ".config"))
        # The code preview plays its page in the browser engine, which runs
        # as root here only without its sandbox, and draws without a GPU.
        # Without the switches the program runs as a user would start it.
        for name in ("QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINE_CHROMIUM_FLAGS"):
            env.pop(name, None)
        if engine_switches:
            env.update(QTWEBENGINE_DISABLE_SANDBOX="1", QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox")
        os.makedirs(env["XDG_CONFIG_HOME"], exist_ok=True)
        pictures = os.path.join(workdir, "pictures")
        os.makedirs(pictures)
        with open(os.path.join(pictures, "pixel.gif"), "wb") as f:
            f.write(PIXEL_GIF)
        self.process = subprocess.Popen([path, "--no-splash"], env=env, cwd=pictures)
        self.app = wait_for("the program in the accessibility tree", self._find_app)

    def _find_app(self):
        if self.process.poll() is not None:
            raise Failed("the program ended with %d" % self.process.returncode)
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid and self.top_windows(app):
                return app
        return None

    def top_windows(self, app=None):
        return [w for w in (app or self.app) if w is not None and showing(w)]

    def window_titled(self, title, roles=None):
        for w in self.top_windows():
            if w.name == title and (roles is None or w.getRole() in roles):
                return w
        return None

    def press(self, window, name):
        button = wait_for('"%s" in "%s"' % (name, window.name),
                          lambda: find_showing(window, name, set(CLICK_ACTIONS)))
        names = actions(button)
        if "Press" not in names:
            raise Failed('"%s" cannot be pressed: %s' % (name, names))
        # An action must be answered at once, whatever window it opens.
        try:
            button.queryAction().doAction(names.index("Press"))
        except GLib.GError as e:
            raise Failed('"%s" left its Press unanswered: %s' % (name, e.message))

    def select(self, window, name, row):
        view = wait_for('list "%s" in "%s"' % (name, window.name), lambda: find_showing(window, name))
        table = view.queryTable()
        wait_for('a row in "%s"' % name, lambda: table.nRows > row)
        if not table.addRowSelection(row):
            raise Failed('row %d of "%s" cannot be selected' % (row, name))

    def pick_from_menu(self, window, menu, key):
        title = wait_for('the menu "%s"' % menu, lambda: find_showing(window, menu, {pyatspi.ROLE_MENU_ITEM}))
        title.queryAction().doAction(actions(title).index("ShowMenu"))
        wait_for('the menu "%s" to open' % menu, lambda: any(showing(c) for c in title if c is not None))
        pyatspi.Registry.generateKeyboardEvent(ord(key), None, pyatspi.KEY_SYM)

    def choose_each(self, window, caption):
        """Steps a box through its entries with the Down key, as a listener
        would, yielding each entry once the box shows it."""
        combo = wait_for('the box "%s"' % caption, lambda: next(
            (a for a in descendants(window) if a.getRole() == pyatspi.ROLE_COMBO_BOX and caption in captions(a)),
            None))
        line = next(c for c in combo if c is not None and c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
        items = next(c for c in combo if c is not None and c.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX))
        names = [item.name for item in items]
        shown = lambda: line.queryText().getText(0, -1)
        # A box that shows no entry yet starts at its first.
        first = names.index(shown()) + 1 if shown() in names else 0
        for name in names[first:]:
            # A choice moves the focus on to the fields it shows: back to the box.
            line.queryAction().doAction(actions(line).index("SetFocus"))
            wait_for('the focus in "%s"' % caption, lambda: line.getState().contains(pyatspi.STATE_FOCUSED))
            pyatspi.Registry.generateKeyboardEvent(KEY_DOWN, None, pyatspi.KEY_SYM)
            wait_for('"%s" to show "%s"' % (caption, name), lambda: shown() == name)
            yield name

    def run_steps(self, window, steps):
        for step in steps:
            if step[0] == "select":
                self.select(window, step[1], step[2])
            elif step[0] in ("type", "keys"):
                box = wait_for('the box "%s"' % step[1], lambda: find_showing(window, step[1], FOCUS_ROLES))
                if step[0] == "type":
                    box.queryEditableText().setTextContents(step[2])
                    continue
                # Typed on the keyboard, for a box that follows only what a user types.
                box.queryEditableText().setTextContents("")
                box.queryAction().doAction(actions(box).index("SetFocus"))
                wait_for('the focus in "%s"' % step[1], lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
                pyatspi.Registry.generateKeyboardEvent(0, step[2], pyatspi.KEY_STRING)
                wait_for('"%s" in "%s"' % (step[2], step[1]), lambda: box.queryText().getText(0, -1) == step[2])
            else:
                self.press(window, step[1])

    def screenshot(self, name):
        if not self.shots or not shutil.which("import"):
            return
        os.makedirs(self.shots, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(self.shots, name.replace(" ", "-") + ".png")],
                       check=False, timeout=WAIT_LIMIT_S)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def by_name(name):
    return next(w for w in WINDOWS if w["name"] == name)


def chain(case):
    """The windows from the first one to this one."""
    path = [case]
    while path[0]["opener"]:
        path.insert(0, by_name(path[0]["opener"]))
    return path


def check_window(path, case, shots):
    """Opens the window the way a listener would in a program of its own,
    walks every state it shows and closes it."""
    problems = []
    workdir = tempfile.mkdtemp(prefix="quillon-atspi-")
    program = None
    try:
        program = Program(path, workdir, shots)
        window = opener = None
        for step in chain(case):
            opener = window
            if step["opener"] is None:
                window = wait_for('"%s"' % step["title"], lambda: program.window_titled(step["title"]))
                continue
            program.run_steps(window, step.get("before", []))
            if step.get("menu"):
                program.pick_from_menu(window, *step["menu"])
            else:
                program.press(window, step["press"])
            if step.get("answer"):
                title, button = step["answer"]
                box = wait_for('the message "%s"' % title, lambda: program.window_titled(title, MESSAGE_ROLES))
                program.press(box, button)
            window = wait_for('"%s" to open' % step["title"], lambda: program.window_titled(step["title"]))

        swatches = set()

        def walk(state):
            for problem in tree_problems(window, swatches, case.get("static", ())):
                problems.append("%s, %s: %s" % (case["name"], state, problem))

        walk("as opened")
        program.screenshot(case["name"])
        if case.get("pages"):
            program.run_steps(window, case.get("before_pages", []))
            for page, button in enumerate(case["pages"], start=2):
                before = {a.name for a in descendants(window)}
                program.press(window, button)
                wait_for("page %d of %s" % (page, case["name"]),
                         lambda: {a.name for a in descendants(window)} != before)
                walk("page %d" % page)
        if case.get("choose"):
            for label in program.choose_each(window, case["choose"]):
                walk(label)
        # A swatch turned back into a label would be missing here.
        if len(swatches) != case.get("swatches", 0):
            problems.append("%s: colour buttons %s, wanted %d" % (case["name"], sorted(swatches),
                                                                  case.get("swatches", 0)))
        if case.get("close"):
            program.run_steps(window, case.get("before_close", []))
            program.press(window, case["close"])
            wait_for('"%s" to close' % case["title"], lambda: not program.window_titled(case["title"]))
        if case.get("opener_shows"):
            wait_for('"%s" in "%s"' % (case["opener_shows"], opener.name),
                     lambda: find_showing(opener, case["opener_shows"]))
    except (Failed, GLib.GError) as e:
        problems.append("%s: %s" % (case["name"], e))
    finally:
        if program:
            program.stop()
        shutil.rmtree(workdir, ignore_errors=True)
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--shots", help="a folder for a picture of each window")
    parser.add_argument("--only", help="one window of the table")
    args = parser.parse_args()
    # Ended from outside: still end the program this run started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)

    problems = []
    for case in WINDOWS:
        if args.only and case["name"] != args.only:
            continue
        found = check_window(args.program, case, args.shots)
        print("%-18s %s" % (case["name"], "ok" if not found else "%d problems" % len(found)), flush=True)
        problems += found
    for problem in problems:
        print("FAIL " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
