#!/usr/bin/python3
"""Walks the editor's windows on the accessibility bus as a screen reader sees
them, and fails on every control that takes the focus or a click but has no
name a screen reader could say.

    atspi_walk.py KELVO98

KELVO98 is the editor in its program folder (the dictionaries and the help file
beside it). Run it under tests/support/with_x_server --wm --a11y: the editor is
started on that display and bus with a private home, once for each of the
spell checker's three dialog styles, and its windows are opened as a screen
reader user opens them, through the menu items' actions on the bus, or keys.
Prints, per window, how many such controls have a name and how many have none,
then every unnamed one with its window, role and path.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Gio, GLib

# Roles of the controls that take the focus or a click. List items and table
# cells are read by their text, so they count too; containers, labels, scroll
# bars and separators do not.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "menu item",
    "check menu item", "radio menu item", "menu", "combo box", "list", "list item",
    "table", "table cell", "tree", "tree item", "text", "entry", "password text",
    "spin button", "page tab", "slider", "link",
}
# Of these only those that take the focus count: a read-only text behind the
# editing area (the switch memo) is seen, never reached.
FOCUS_ROLES = {"text", "entry", "password text"}
WINDOW_ROLES = {"frame", "dialog", "alert", "window", "file chooser"}
TIMEOUT = 20.0  # seconds to wait for a window to come or go
# A misspelt word for the spell check to stop at.
NOTES = "This sentence has a mispeled word.\n"


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something true, at most `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError("no " + what + " within %g s" % timeout)
        time.sleep(0.1)


def children(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield child


def visible(obj):
    return obj.getState().contains(pyatspi.STATE_VISIBLE)


def is_control(obj):
    role = obj.getRoleName()
    if role in FOCUS_ROLES:
        return obj.getState().contains(pyatspi.STATE_FOCUSABLE)
    return role in CONTROL_ROLES


def has_name(obj, parent, index):
    """Whether a screen reader has something to say for obj. An empty table
    cell (a folder's size) is read by its column's header."""
    if obj.name.strip():
        return True
    if obj.getRoleName() != "table cell":
        return False
    try:
        table = parent.queryTable()
        header = table.getColumnHeader(table.getColumnAtIndex(index))
    except (NotImplementedError, GLib.GError):
        return False
    return bool(header and header.name.strip())


def label(obj):
    return "%s %r" % (obj.getRoleName(), obj.name) if obj.name else obj.getRoleName()


class TEditor:
    """One editor process with a private home, data and settings folder."""

    def __init__(self, exe, style):
        self.root = tempfile.mkdtemp(prefix="kelvo-a11y-")
        config = os.path.join(self.root, "config", "kelvo98")
        data = os.path.join(self.root, "data", "kelvo98")
        os.makedirs(config)
        os.makedirs(data, mode=0o700)
        with open(os.path.join(config, "HKEY_CURRENT_USER.reg"), "w", encoding="ascii") as f:
            f.write("Windows Registry Editor Version 5.00\n\n"
                    "[HKEY_CURRENT_USER\\Software\\Ostrel\\Kelvo98]\n"
                    '"SpellDialogStyle"="%d"\n' % style)
        with open(os.path.join(data, "Kelvo98.txt"), "w", encoding="ascii") as f:
            f.write(NOTES)
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=self.root, XDG_CONFIG_HOME=os.path.dirname(config),
                   XDG_DATA_HOME=os.path.dirname(data), XDG_RUNTIME_DIR=runtime)
        self.process = subprocess.Popen([exe], env=env, stdin=subprocess.DEVNULL)
        try:
            self.app = wait_for("editor on the accessibility bus", self.find_app)
            self.main = wait_for("main window", lambda: next(
                (w for w in self.windows() if w.getRoleName() == "frame"), None))
        except BaseException:
            self.stop()
            raise

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop)
                     if app.get_process_id() == self.process.pid and app.childCount), None)

    def windows(self):
        return [w for w in children(self.app) if visible(w)]

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


class TWalk:
    """The named and unnamed controls of every window walked."""

    def __init__(self):
        self.counts = {}  # window: [named, unnamed]
        self.unnamed = []  # (window, role, path)
        self.problems = []

    def window(self, title, root):
        """Counts the visible controls below root under the window's title;
        an open menu counts with its window."""
        counts = self.counts.setdefault(title, [0, 0])
        stack = [(root, label(root))]
        while stack:
            obj, path = stack.pop()
            for i, child in enumerate(children(obj)):
                if not visible(child):
                    continue
                here = "%s/%s[%d]" % (path, label(child), i)
                if is_control(child):
                    if has_name(child, obj, i):
                        counts[0] += 1
                    else:
                        counts[1] += 1
                        self.unnamed.append((title, child.getRoleName(), here))
                stack.append((child, here))

    def report(self):
        width = max(len(title) for title in self.counts)
        print("%-*s  named  unnamed" % (width, "window"))
        for title, (named, unnamed) in self.counts.items():
            print("%-*s  %5d  %7d" % (width, title, named, unnamed))
        for title, role, path in self.unnamed:
            print("UNNAMED in %s: %s at %s" % (title, role, path))
        for problem in self.problems:
            print("PROBLEM: " + problem)
        return not self.unnamed and not self.problems


def find(root, role, name):
    """The first object below root of that role and name (as shown, without '&')."""
    stack = [root]
    while stack:
        obj = stack.pop(0)
        for child in children(obj):
            if child.getRoleName() == role and child.name == name:
                return child
            stack.append(child)
    return None


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1)
    return Gio.DBusConnection.new_for_address_sync(
        reply.unpack()[0], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)


BUS = None


def press(obj):
    """Does the object's first action, as pyatspi's doAction(0) but without
    awaiting the answer: Qt answers an action that runs a modal dialog only
    once the dialog is closed."""
    global BUS
    BUS = BUS or accessibility_bus()
    message = Gio.DBusMessage.new_method_call(obj.app.bus_name, obj.path,
                                              "org.a11y.atspi.Action", "DoAction")
    message.set_body(GLib.Variant("(i)", (0,)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    BUS.send_message(message, Gio.DBusSendMessageFlags.NONE)
    BUS.flush_sync()


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def open_window(editor, open_it):
    """The window that open_it() makes appear, once the bus shows it."""
    before = {w.path for w in editor.windows()}
    open_it()

    def new_window():
        fresh = [w for w in editor.windows() if w.path not in before]
        return fresh[0] if fresh else None

    return wait_for("new window", new_window)


def wait_closed(editor, window, timeout=TIMEOUT):
    wait_for("closing of " + label(window),
             lambda: window.path not in {w.path for w in editor.windows()}, timeout)


def menu_item(editor, name):
    item = find(editor.main, "menu item", name)
    if item is None:
        raise LookupError("no menu item " + repr(name))
    return item


def close_with_button(editor, window, names):
    for name in names:
        button = find(window, "push button", name)
        if button is not None:
            press(button)
            wait_closed(editor, window)
            return
    raise LookupError("%s has none of the buttons %s" % (label(window), names))


def walk_dialog(walk, editor, title, item, close_names):
    window = open_window(editor, lambda: press(menu_item(editor, item)))
    walk.window(title, window)
    close_with_button(editor, window, close_names)


def open_menus(editor):
    """Opens each menu of the menu bar in turn; yields it while it is open."""
    bar = next(c for c in children(editor.main) if c.getRoleName() == "menu bar")
    for title in list(children(bar)):
        press(title)
        popup = wait_for("open menu " + title.name, lambda: next(
            (m for m in children(title) if m.getRoleName() == "popup menu" and visible(m)), None))
        yield popup
        key("Escape")
        wait_for("closing of menu " + title.name, lambda: not visible(popup))


def walk_main_and_dialogs(walk, editor):
    for menu in open_menus(editor):
        walk.window("main window", menu)
    walk.window("main window", editor.main)
    walk_dialog(walk, editor, "Find", "Find...", ["Cancel"])
    walk_dialog(walk, editor, "Replace", "Replace...", ["Cancel"])
    walk_dialog(walk, editor, "Font", "Font & Forecolor...", ["Cancel"])
    walk_dialog(walk, editor, "Colour", "Backcolor...", ["Cancel"])
    walk_dialog(walk, editor, "About box", "About...", ["OK"])
    walk_dialog(walk, editor, "Open", "Open...", ["Cancel"])
    walk_dialog(walk, editor, "Save As", "Save As...", ["Cancel"])
    walk_dialog(walk, editor, "Print", "Print", ["Cancel"])
    walk_dialog(walk, editor, "Print Setup", "Print Setup...", ["Cancel"])
    walk_dialog(walk, editor, "message box", "Backcolor Tips", ["OK"])
    # The help viewer has no close button: Escape closes it, as in a dialog.
    window = open_window(editor, lambda: press(menu_item(editor, "Contents")))
    walk.window("help viewer", window)
    press(find(window, "push button", "Index"))
    wait_for("the help index", lambda: visible(find(window, "push button", "Display")))
    walk.window("help viewer, index", window)
    if window.getRoleName() not in WINDOW_ROLES:
        walk.problems.append("the help viewer's window has the role " + window.getRoleName())
    wait_for("focus in the help viewer",
             lambda: window.getState().contains(pyatspi.STATE_ACTIVE))
    key("Escape")
    try:
        wait_closed(editor, window, timeout=5)
    except TimeoutError:
        walk.problems.append("Escape does not close the help viewer")


SPELL_CLOSE = ["Close", "Cancel", "Done"]


def walk_spell_dialog(walk, editor, style):
    window = open_window(editor, lambda: press(menu_item(editor, "Spell Check...")))
    walk.window("spell check, style %d" % style, window)
    close_with_button(editor, window, SPELL_CLOSE)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    exe = os.path.abspath(sys.argv[1])
    walk = TWalk()
    for style in range(3):
        editor = None
        try:
            editor = TEditor(exe, style)
            if style == 0:
                walk_main_and_dialogs(walk, editor)
            walk_spell_dialog(walk, editor, style)
        except (TimeoutError, LookupError, GLib.GError) as e:
            walk.problems.append("style %d: %s" % (style, e))
        finally:
            if editor:
                editor.stop()
    sys.exit(0 if walk.report() else 1)


if __name__ == "__main__":
    main()
