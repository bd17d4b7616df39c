# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Sets and inserts text in the workbench's boxes through the accessibility
bus, as a screen reader or a test tool does, and reads back what they show: a
text with a character that has no code is refused whole, and a lone CR stays
one control character."""

import sys
import time

import pyatspi

from atspi_bus import TIMEOUT_SECONDS, application, descendant, wait_for

CR_PICTURE = "\u240d"


def box_named(app, name):
    return wait_for(f'the box "{name}"', lambda: descendant(
        app, pyatspi.ROLE_TEXT, lambda node: node.name == name) or descendant(
        app, pyatspi.ROLE_ENTRY, lambda node: node.name == name))


def shown(box):
    text = box.queryText()
    return text.getText(0, text.characterCount)


def expect(box, what, wanted):
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while shown(box) != wanted and time.monotonic() < deadline:
        time.sleep(0.2)
    if shown(box) != wanted:
        sys.exit(f'FAIL: after {what}, "{box.name}" shows {shown(box)!r}, not {wanted!r}')
    print(f'{what}: "{box.name}" shows {wanted!r}')


def main():
    app = wait_for(f"the application {sys.argv[1]}", lambda: application(sys.argv[1]))
    message = box_named(app, "Message")
    slot = box_named(app, "Display slot 1")

    message.queryEditableText().setTextContents("J$g}")
    expect(message, 'setting the message to "J$g}"', "J$g}")
    message.queryEditableText().setTextContents("x\u4e2dy")
    expect(message, 'setting the message to "x\u4e2dy"', "J$g}")
    message.queryEditableText().insertText(1, "\r", 1)
    expect(message, "inserting a lone CR in the message", "J" + CR_PICTURE + "$g}")

    slot.queryEditableText().setTextContents("A")
    expect(slot, 'setting slot 1 to "A"', "A")
    slot.queryEditableText().setTextContents("\u4e2d")
    expect(slot, 'setting slot 1 to "\u4e2d"', "A")
    # A set that comes after it shows, so the refused one did not arrive late.
    slot.queryEditableText().setTextContents("B")
    expect(slot, 'setting slot 1 to "B"', "B")


main()
