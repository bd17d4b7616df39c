# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader's way through a key position's alternatives and lock:
Suggest Shifts on a short message, the focus on the slot of a position the
analysis got wrong (or, should it get none wrong, of its least sure one),
the position's menu opened with Shift+F10 and read out by its entries' names,
a shift chosen and the position locked through the entries' actions, and all
unlocked from the menu opened with Analysis > Alternatives.... After each
step the counter's name (its number) and description say what it did."""

import re
import sys

import pyatspi

from atspi_bus import application, descendant, enciphered, listen, wait_for

PLAIN = ("It was the best of times, it was the worst of times, it was the age of wisdom, "
         "it was the age of foolishness, it was the epoch of belief")
KEY = "314159265358979323846264338327950288419716939937510582097"
DESCRIBED = re.compile(r"^Shift counter (\d+)(?:, (sure|unsure): (\d+)%)?(?:, locked at shift (\d))?$")
ALTERNATIVE = re.compile(r"^Shift (\d) \((\d+(?:\.\d)?)%\): .*\[.*\]")
SHIFT_MASK = 1
F10 = 0xffc7


def text_of(node):
    return node.queryText().getText(0, -1)


def press(node):
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f'FAIL: "{node.name}" offers no Press action, only {names}')
    action.doAction(names.index("Press"))


def set_text(node, text):
    if not node.queryEditableText().setTextContents(text):
        sys.exit(f'FAIL: "{node.name}" refused the text')


class Window:
    def __init__(self, program):
        self.app = wait_for(f"the application {program}", lambda: application(program))
        self.status = wait_for("the status bar", lambda: descendant(self.app, pyatspi.ROLE_STATUS_BAR))
        self.counters = {}
        self.shown_menus = listen("object:state-changed:showing")

    def node(self, role, name):
        return wait_for(f'"{name}"', lambda: descendant(self.app, role, lambda n: n.name == name))

    def counter(self, position):
        if not self.counters:
            for label in pyatspi.findAllDescendants(self.app, lambda n: n.getRole() == pyatspi.ROLE_LABEL):
                match = DESCRIBED.match(label.description or "")
                if match:
                    self.counters[int(match.group(1))] = label
        return self.counters[position]

    def wait_for_counter(self, position, what, check):
        label = self.counter(position)
        wait_for(f"counter {position} {what}",
                 lambda: True if check(label.name, DESCRIBED.match(label.description or "")) else None)

    def suggest_shifts(self, until):
        """Chooses Suggest Shifts until its answer shows; until the timer has
        taken up the bit strength, it says it needs a key period."""
        entry = self.node(pyatspi.ROLE_MENU_ITEM, "Suggest Shifts")
        press(entry)

        def answered():
            if "needs a key period" in (self.status.name or ""):
                press(entry)
            return True if until() else None
        wait_for("the answer of Suggest Shifts", answered)

    def popup_menu(self, how, open_menu):
        """The popup menu that open_menu shows, and its entries by name."""
        self.shown_menus.clear()
        open_menu()

        def shown_menu():
            for event in self.shown_menus:
                if event.source.getRole() == pyatspi.ROLE_POPUP_MENU and event.detail1 == 1:
                    return event.source
            return None
        menu = wait_for(f"the menu opened by {how}", shown_menu)
        entries = {}
        for index in range(menu.childCount):
            entry = menu.getChildAtIndex(index)
            if entry.getRole() == pyatspi.ROLE_MENU_ITEM:
                if not entry.name:
                    sys.exit(f"FAIL: entry {index} of the menu opened by {how} has no name")
                entries[entry.name] = entry
        return menu, entries

    def choose(self, menu, entry):
        name = entry.name
        press(entry)

        def closed():
            try:
                return None if menu.getState().contains(pyatspi.STATE_SHOWING) else True
            except Exception:  # the menu is gone from the bus, deleted once closed
                return True
        wait_for(f'the menu closed after "{name}"', closed)


def shift_f10():
    registry = pyatspi.Registry
    registry.generateKeyboardEvent(SHIFT_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    registry.generateKeyboardEvent(F10, None, pyatspi.KEY_SYM)
    registry.generateKeyboardEvent(SHIFT_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


def right_shift(position):
    return int(KEY[position - 1])


def main():
    window = Window(sys.argv[1])
    message = window.node(pyatspi.ROLE_TEXT, "Message")
    ciphertext = enciphered(PLAIN, KEY)
    set_text(message, ciphertext)
    # The slots show a typed message after Reverse, twice.
    reverse = window.node(pyatspi.ROLE_PUSH_BUTTON, "Reverse")
    for expected in (ciphertext[::-1], ciphertext):
        press(reverse)
        wait_for("the message reversed", lambda: True if text_of(message) == expected else None)
    set_text(window.node(pyatspi.ROLE_TEXT, "Bit strength"), "456 Bit Encryption")
    window.suggest_shifts(lambda: (window.status.name or "").startswith("Suggested key"))

    readings = {p: DESCRIBED.match(window.counter(p).description) for p in range(1, len(KEY) + 1)}
    if any(reading.group(2) is None for reading in readings.values()):
        sys.exit("FAIL: after Suggest Shifts a counter does not tell how sure the analysis is")
    wrong = [p for p in readings if window.counter(p).name != str(-right_shift(p))]
    position = wrong[0] if wrong else min(readings, key=lambda p: int(readings[p].group(3)))
    if wrong and readings[position].group(2) != "unsure":
        sys.exit(f"FAIL: position {position} is wrong but reads {window.counter(position).description}")

    slot = window.node(pyatspi.ROLE_TEXT, f"Display slot {position}")
    slot.queryComponent().grabFocus()
    wait_for(f"the focus on slot {position}",
             lambda: True if slot.getState().contains(pyatspi.STATE_FOCUSED) else None)
    menu, entries = window.popup_menu("Shift+F10", shift_f10)
    ranked = [(int(m.group(1)), name) for name in entries if (m := ALTERNATIVE.match(name))]
    if len(ranked) != 10:
        sys.exit(f"FAIL: the menu of key position {position} names {len(ranked)} shifts: {list(entries)}")
    current = -int(window.counter(position).name)
    chosen = right_shift(position) if wrong else next(shift for shift, _ in ranked if shift != current)
    if chosen not in [shift for shift, _ in ranked]:
        sys.exit(f"FAIL: shift {chosen} of key position {position} is not among {list(entries)}")
    window.choose(menu, entries[dict(ranked)[chosen]])
    window.wait_for_counter(position, f"at shift {chosen}", lambda name, _: name == str(-chosen))

    # Alternatives... opens the same menu for the focused slot.
    alternatives = window.node(pyatspi.ROLE_MENU_ITEM, "Alternatives...")
    menu, entries = window.popup_menu("Alternatives...", lambda: press(alternatives))
    lock = f"Lock Key Position {position} at Its Shift"
    if lock not in entries:
        sys.exit(f'FAIL: no "{lock}" among {list(entries)}')
    window.choose(menu, entries[lock])
    window.wait_for_counter(position, f"locked at shift {chosen}",
                            lambda _, reading: reading and reading.group(4) == str(chosen))

    # Suggest Shifts solves the rest under the lock: the position is certain.
    window.suggest_shifts(lambda: DESCRIBED.match(window.counter(position).description).group(2) == "sure")
    window.wait_for_counter(position, f"still at shift {chosen} and locked",
                            lambda name, reading: name == str(-chosen) and reading.group(4) == str(chosen))

    menu, entries = window.popup_menu("Shift+F10 again", shift_f10)
    unlock = f"Unlock Key Position {position} (locked at shift {chosen})"
    if unlock not in entries or "Unlock All Key Positions" not in entries:
        sys.exit(f'FAIL: no "{unlock}" or "Unlock All Key Positions" among {list(entries)}')
    window.choose(menu, entries["Unlock All Key Positions"])
    window.wait_for_counter(position, "unlocked", lambda _, reading: reading and reading.group(4) is None)
    print(f"key position {position}: shift {chosen} chosen, locked, kept by Suggest Shifts and unlocked "
          f"through the bus; wrong after the first Suggest Shifts: {wrong}")


main()
