# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the cipher tool through the accessibility bus as a screen reader
user would: ticks "Bits Times 2" with the check box's own action, types a text,
presses Cipher and answers the key prompt. The key must then count twice:
"AB" with key 12 gives the double-key bit strength 32, not 16."""

import sys
import time

import pyatspi

from atspi_bus import TIMEOUT_SECONDS, application, descendant, wait_for

TEXT = "AB"
KEY = "12"
DOUBLE_STRENGTH = "32"


def do_action(node, preferred):
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    for name in preferred:
        if name in names:
            action.doAction(names.index(name))
            return name
    sys.exit(f'FAIL: "{node.name}" offers none of {preferred}, only {names}')


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def main():
    program = sys.argv[1]
    app = wait_for(f"the application {program}", lambda: application(program))
    box = wait_for('the check box "Bits Times 2"',
                   lambda: descendant(app, pyatspi.ROLE_CHECK_BOX, lambda node: node.name == "Bits Times 2"))
    text = wait_for('the text box "Text"', lambda: descendant(app, pyatspi.ROLE_TEXT, lambda node: node.name == "Text"))
    strength = wait_for('the label "Bit strength"',
                        lambda: descendant(app, pyatspi.ROLE_LABEL, lambda node: node.description == "Bit strength"))
    if strength.name == DOUBLE_STRENGTH:
        sys.exit(f'FAIL: the bit strength reads "{DOUBLE_STRENGTH}" before any key was used')

    used = do_action(box, ["Toggle", "toggle", "Press", "press", "Click", "click"])
    wait_for("the ticked check box", lambda: box if checked(box) else None)

    text.queryEditableText().insertText(0, TEXT, len(TEXT))
    cipher = descendant(app, pyatspi.ROLE_PUSH_BUTTON, lambda node: node.name == "Cipher")
    do_action(cipher, ["Press", "press", "Click", "click"])

    prompt = wait_for("the key prompt", lambda: next(
        (child for child in (app.getChildAtIndex(i) for i in range(app.childCount))
         if child is not None and child.getRole() == pyatspi.ROLE_DIALOG), None))
    answer = wait_for("the prompt's text field", lambda: descendant(prompt, pyatspi.ROLE_TEXT))
    answer.queryEditableText().setTextContents(KEY)
    ok = wait_for("the prompt's OK button", lambda: descendant(prompt, pyatspi.ROLE_PUSH_BUTTON,
                                                               lambda node: node.name.replace("&", "") == "OK"))
    do_action(ok, ["Press", "press", "Click", "click"])

    deadline = time.monotonic() + TIMEOUT_SECONDS
    while strength.name != DOUBLE_STRENGTH and time.monotonic() < deadline:
        time.sleep(0.2)
    if strength.name != DOUBLE_STRENGTH:
        sys.exit(f'FAIL: after ticking the box with "{used}" and ciphering "{TEXT}" with key {KEY}, '
                 f'the bit strength reads "{strength.name}", not "{DOUBLE_STRENGTH}"')
    print(f'ticked "Bits Times 2" with "{used}"; "{TEXT}" with key {KEY} gives {strength.name} bits')


main()
