# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the scripts that drive a program through the accessibility bus share:
waiting for a node, finding the program and a node of a role below a root."""

import sys
import time

import pyatspi

TIMEOUT_SECONDS = 60


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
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
