# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the scripts that drive a program through the accessibility bus share:
waiting for a node, finding the program and a node of a role below a root,
and the events the program sends (a popup menu is no child of its program
on the bus: a screen reader finds it by the event that it shows)."""

import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT_SECONDS = 60


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        deliver_events()
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} did not appear on the accessibility bus within {TIMEOUT_SECONDS} s")


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def descendant(root, role, matches=lambda node: True):
    return pyatspi.findDescendant(root, lambda node: node.getRole() == role and matches(node))


def deliver_events():
    """Hands the events that came in so far to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def listen(*event_types):
    """The events of these types from now on, as a list that grows while
    wait_for waits."""
    events = []
    pyatspi.Registry.registerEventListener(events.append, *event_types)
    return events


UNASSIGNED_CODES = (0x81, 0x8D, 0x8F, 0x90, 0x9D)


def shown(code):
    """The character of a code from 32 up as the suite's boxes show it: the
    delete control as its picture, the five codes the code page leaves
    unassigned as die faces."""
    if code == 127:
        return "\u2421"
    if code in UNASSIGNED_CODES:
        return chr(0x2680 + UNASSIGNED_CODES.index(code))
    return bytes([code]).decode("cp1252")


def enciphered(plain, key):
    """The plain text under a digit key, as the message box shows it."""
    return "".join(shown(ord(ch) + int(key[i % len(key)])) for i, ch in enumerate(plain))
