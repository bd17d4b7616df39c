// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SlotKeys.h"

#include "ByteLineEdit.h"

#include <QKeyEvent>

namespace {

// Moves the keyboard focus between the slot boxes through one event filter installed on them all,
// turning an arrow key into an offset in the list of boxes.
constexpr int kSlotsPerRow = 32;

int step(int key)
{
    switch (key) {
    case Qt::Key_Left: return -1;
    case Qt::Key_Right: return 1;
    case Qt::Key_Up: return -kSlotsPerRow;
    case Qt::Key_Down: return kSlotsPerRow;
    default: return 0;
    }
}

}

SlotKeys::SlotKeys(const QList<ByteLineEdit*>& slotBoxes, QObject* parent) : QObject(parent), m_slots(slotBoxes)
{
    for (ByteLineEdit* box : m_slots)
        box->installEventFilter(this);
}

bool SlotKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int offset = step(key->key());
    // Arrows on the numeric pad carry the keypad modifier and count too; with Shift, Ctrl or Alt
    // the key goes on to the box.
    if (offset == 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const qsizetype target = m_slots.indexOf(static_cast<ByteLineEdit*>(watched)) + offset;
    if (target >= 0 && target < m_slots.size())
        m_slots[target]->setFocus(Qt::TabFocusReason);
    // Swallowed at the edges as well: Left in the first box gives target -1 and moves nothing.
    return true;
}
