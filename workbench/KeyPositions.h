// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class Workbench;

// What the user can do with one key position besides clicking it: see its
// shifts ranked by how well they read the message, take one of them, lock
// the position at its shift for the analysis, unlock it. Key positions are
// counted from 1, as the window counts them.
namespace KeyPositions {

// The key position a slot shows: under a key period from 1 to 57 the slot's
// place in its round of the key, otherwise the slot's own number (up to 57).
int ofSlot(const Workbench& workbench, int slot);

struct Alternative {
    int shift = 0;
    double probability = 0;
    // The position's first characters in the message as this shift makes
    // them, each between its neighbours as the counters decipher them:
    // "th[e] q  ov[e]r" (pictures for control codes).
    QString context;
};

// The position's ten shifts, likeliest first, under the key period with the
// locked positions fixed; empty without a key period from 1 to 57, for a
// position beyond it or without a character in the message.
QList<Alternative> alternatives(const Workbench& workbench, int position);

// Moves the position's counter to the given shift through the shift rule, as
// clicks would; a note and nothing changed when refused (a locked position,
// a code that would leave 0 to 255, an emptied slot).
QString choose(Workbench& workbench, int position, int shift);

// Locks the position at the shift its counter stands at; refused, with a
// note, for a counter that reads no key digit (0 to 9 lowered).
QString lock(Workbench& workbench, int position);

bool anyLocked(const Workbench& workbench);

}
