"""Drives the workbench through the accessibility bus as a screen reader
would: finds a button by its accessible name, presses it with its accessible
action and reads the value label that the press changes."""

import sys
import time

import pyatspi

BUTTON = "Skip Set"
LABEL_DESCRIPTION = "Skip count"
BEFORE = "0"
AFTER = "1"
TIMEOUT_SECONDS = 30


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


def descendant(root, role, matches):
    return pyatspi.findDescendant(root, lambda node: node.getRole() == role and matches(node))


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
