# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the workbench through the accessibility bus as a screen reader
would: finds a button by its accessible name, presses it with its accessible
action and reads the value label that the press changes."""

import sys
import time

import pyatspi

from atspi_bus import TIMEOUT_SECONDS, application, descendant, wait_for

BUTTON = "Skip Set"
LABEL_DESCRIPTION = "Skip count"
BEFORE = "0"
AFTER = "1"


def main():
    program = sys.argv[1]
    app = wait_for(f"the application {program}", lambda: application(program))
    button = wait_for(f'the button "{BUTTON}"',
                      lambda: descendant(app, pyatspi.ROLE_PUSH_BUTTON, lambda node: node.name == BUTTON))
    label = wait_for(f'the label "{LABEL_DESCRIPTION}"',
                     lambda: descendant(app, pyatspi.ROLE_LABEL,
                                        lambda node: node.description == LABEL_DESCRIPTION))

    if label.name != BEFORE:
        sys.exit(f'FAIL: before the press the label reads "{label.name}", not "{BEFORE}"')

    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"FAIL: the button offers no Press action, only {names}")
    action.doAction(names.index("Press"))

    deadline = time.monotonic() + TIMEOUT_SECONDS
    # A value label is read out by its name, which is its text.
    while label.name != AFTER and time.monotonic() < deadline:
        time.sleep(0.2)
    shown = label.name
    if shown != AFTER:
        sys.exit(f'FAIL: after pressing "{BUTTON}" the label reads "{shown}", not "{AFTER}"')
    print(f'pressed "{BUTTON}"; "{LABEL_DESCRIPTION}" reads "{shown}"')


main()
