// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFieldChange.h"

// Wraps a text edit so that an unchanged field is simply an empty optional: between() fills it
// only for differing texts, putBack() replays it either way, and joins() decides whether join()
// may merge two steps.
TextFieldChange TextFieldChange::between(const QByteArray& before, const QByteArray& after)
{
    TextFieldChange change;
    // Most steps leave the text as it was, sharing the same bytes.
    if (before.constData() != after.constData() && before != after)
        change.m_change = TextChange::between(before, after);
    return change;
}

void TextFieldChange::putBack(QByteArray& text, StepSide side) const
{
    if (!m_change)
        return;
    if (side == StepSide::Before)
        m_change->undo(text);
    else
        m_change->redo(text);
}

bool TextFieldChange::joins(const TextFieldChange& later) const
{
    return !m_change || !later.m_change || m_change->meets(*later.m_change);
}

void TextFieldChange::join(const TextFieldChange& later)
{
    if (!later.m_change)
        return;
    if (!m_change) {
        m_change = later.m_change;
        return;
    }
    // Ask joins() first: absorb() takes in nothing when the edits lie apart.
    m_change->absorb(*later.m_change);
    // Typing a character and deleting it again cancels out.
    if (m_change->isEmpty())
        m_change.reset();
}
