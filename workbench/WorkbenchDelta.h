// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldChange.h"
#include "TextChange.h"

#include <QByteArray>
#include <optional>

struct WorkbenchSnapshot;

// What one step changed in the workbench: only the fields it touched, each
// with its value before and after. Undo puts the before values back and Redo
// the after values; every other field keeps whatever it holds then, so a
// period flag the timer armed in between stays armed.
class WorkbenchDelta {
public:
    static WorkbenchDelta between(const WorkbenchSnapshot& before, const WorkbenchSnapshot& after);

    bool isEmpty() const;
    void undo(WorkbenchSnapshot& state) const { putBack(state, StepSide::Before); }
    void redo(WorkbenchSnapshot& state) const { putBack(state, StepSide::After); }
    // Takes in the next step of a run of typing in one box, as if both were
    // one; false, with nothing changed, when the later step edits the
    // message away from where this one did.
    bool absorb(const WorkbenchDelta& later);

private:
    void putBack(WorkbenchSnapshot& state, StepSide side) const;

    std::optional<TextChange> m_message;
    QList<EntryChange<QByteArray>> m_slots;
    QList<EntryChange<int>> m_counters;
    QList<EntryChange<bool>> m_periodFlags;
    MaybeChange<int> m_keyPeriod;
    MaybeChange<bool> m_applied;
    MaybeChange<qint64> m_skipCount;
    MaybeChange<qint16> m_transpositionCount;
    MaybeChange<bool> m_transpositionShown;
    MaybeChange<QByteArray> m_bitSelection;
};
