# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader's view of Suggest Shifts on a short message: the message
and the bit strength typed in through the bus, the menu entry chosen through
its action, and each counter's description read out: how sure the analysis
is of that key position."""

import re
import sys
import time

import pyatspi

from atspi_bus import TIMEOUT_SECONDS, application, descendant, enciphered, wait_for

PLAIN = ("When the river rose in the spring, the people of the valley moved "
         "their sheep to the high fields.")
KEY = "314159265358979323846264338327950288419716939937510582097"
ENTRY = "Suggest Shifts"
DESCRIBED = re.compile(r"^Shift counter (\d+), (sure|unsure): (\d+)%$")


def set_text(node, text):
    if not node.queryEditableText().setTextContents(text):
        sys.exit(f'FAIL: "{node.name}" refused the text')


def main():
    app = wait_for("the application vexlab", lambda: application(sys.argv[1]))
    message = wait_for("the message box", lambda: descendant(app, pyatspi.ROLE_TEXT, lambda n: n.name == "Message"))
    ciphertext = enciphered(PLAIN, KEY)
    set_text(message, ciphertext)
    # The slots show a typed message after Reverse, twice.
    reverse = wait_for('the button "Reverse"',
                       lambda: descendant(app, pyatspi.ROLE_PUSH_BUTTON, lambda n: n.name == "Reverse"))
    # Each press waits for the one before: a press that came before the
    # typed text would leave the message reversed.
    for expected in (ciphertext[::-1], ciphertext):
        reverse.queryAction().doAction(0)
        wait_for("the message reversed",
                 lambda: True if message.queryText().getText(0, -1) == expected else None)
    bits = wait_for("the bit strength box",
                    lambda: descendant(app, pyatspi.ROLE_TEXT, lambda n: n.name == "Bit strength"))
    set_text(bits, "456 Bit Encryption")
    item = wait_for(f'the menu entry "{ENTRY}"',
                    lambda: descendant(app, pyatspi.ROLE_MENU_ITEM, lambda n: n.name == ENTRY))
    status = wait_for("the status bar", lambda: descendant(app, pyatspi.ROLE_STATUS_BAR))

    # Until the timer has taken the bit strength up, Suggest Shifts says it
    # needs a key period; it is chosen again then.
    deadline = time.monotonic() + TIMEOUT_SECONDS
    found = {}
    item.queryAction().doAction(0)
    while time.monotonic() < deadline and len(found) < len(KEY):
        if "needs a key period" in (status.name or ""):
            item.queryAction().doAction(0)
        found = {}
        for label in pyatspi.findAllDescendants(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL):
            match = DESCRIBED.match(label.description or "")
            if match:
                found[int(match.group(1))] = match.group(2)
        time.sleep(0.2)
    if len(found) != len(KEY):
        sys.exit(f"FAIL: {len(found)} of {len(KEY)} counters tell how sure the analysis is")
    unsure = sorted(position for position, how in found.items() if how == "unsure")
    if not unsure:
        sys.exit("FAIL: at under two characters per key position no counter reads as unsure")
    print(f"every counter tells how sure the analysis is; unsure: {unsure}")


main()
