# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Opens a program's secondary window through the accessibility bus, as a
screen reader user would: chooses its menu entry with the entry's action, then
checks that the window reaches the bus as a window or dialog named by its
title, not as a plain panel."""

import sys

import pyatspi

from atspi_bus import application, wait_for

WINDOW_ROLES = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW}


def top_level(app, title):
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and (child.name == title or child.name.startswith(title)):
            return child
    return None


def describe(node):
    return f'"{node.name}" ({node.getRoleName()})'


def main():
    program, entry, title = sys.argv[1:4]
    app = wait_for(f"the application {program}", lambda: application(program))
    item = wait_for(f'the menu entry "{entry}"',
                    lambda: pyatspi.findDescendant(
                        app, lambda node: node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == entry))
    action = item.queryAction()
    if action.nActions == 0:
        sys.exit(f'FAIL: the menu entry "{entry}" offers no action')
    action.doAction(0)

    window = wait_for(f'the window "{title}"', lambda: top_level(app, title))
    if window.getRole() not in WINDOW_ROLES:
        sys.exit(f"FAIL: the window {describe(window)} does not reach the bus as a window or dialog")
    if window.name != title:
        sys.exit(f'FAIL: the window {describe(window)} is not named "{title}"')
    print(f"opened {describe(window)} through \"{entry}\"")


main()
