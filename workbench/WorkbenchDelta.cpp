// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkbenchDelta.h"

#include "WorkbenchSnapshot.h"

WorkbenchDelta WorkbenchDelta::between(const WorkbenchSnapshot& before, const WorkbenchSnapshot& after)
{
    WorkbenchDelta delta;
    // Most steps leave the message as it was, sharing the same bytes.
    if (before.message.constData() != after.message.constData() && before.message != after.message)
        delta.m_message = TextChange::between(before.message, after.message);
    delta.m_slots = changesBetween(before.slotTexts, after.slotTexts);
    delta.m_counters = changesBetween(before.counters, after.counters);
    delta.m_periodFlags = changesBetween(before.periodFlags, after.periodFlags);
    delta.m_keyPeriod = changeBetween(before.keyPeriod, after.keyPeriod);
    delta.m_applied = changeBetween(before.applied, after.applied);
    delta.m_skipCount = changeBetween(before.skipCount, after.skipCount);
    delta.m_transpositionCount = changeBetween(before.transpositionCount, after.transpositionCount);
    delta.m_transpositionShown = changeBetween(before.transpositionShown, after.transpositionShown);
    delta.m_bitSelection = changeBetween(before.bitSelection, after.bitSelection);
    return delta;
}

bool WorkbenchDelta::isEmpty() const
{
    return !m_message && m_slots.isEmpty() && m_counters.isEmpty() && m_periodFlags.isEmpty() && !m_keyPeriod
        && !m_applied && !m_skipCount && !m_transpositionCount && !m_transpositionShown && !m_bitSelection;
}

void WorkbenchDelta::putBack(WorkbenchSnapshot& state, StepSide side) const
{
    if (m_message) {
        if (side == StepSide::Before)
            m_message->undo(state.message);
        else
            m_message->redo(state.message);
    }
    ::putBack(m_slots, state.slotTexts, side);
    ::putBack(m_counters, state.counters, side);
    ::putBack(m_periodFlags, state.periodFlags, side);
    ::putBack(m_keyPeriod, state.keyPeriod, side);
    ::putBack(m_applied, state.applied, side);
    ::putBack(m_skipCount, state.skipCount, side);
    ::putBack(m_transpositionCount, state.transpositionCount, side);
    ::putBack(m_transpositionShown, state.transpositionShown, side);
    ::putBack(m_bitSelection, state.bitSelection, side);
}

bool WorkbenchDelta::absorb(const WorkbenchDelta& later)
{
    if (m_message && later.m_message) {
        if (!m_message->absorb(*later.m_message))
            return false;
        if (m_message->isEmpty())
            m_message.reset();
    } else if (later.m_message) {
        m_message = later.m_message;
    }
    join(m_slots, later.m_slots);
    join(m_counters, later.m_counters);
    join(m_periodFlags, later.m_periodFlags);
    join(m_keyPeriod, later.m_keyPeriod);
    join(m_applied, later.m_applied);
    join(m_skipCount, later.m_skipCount);
    join(m_transpositionCount, later.m_transpositionCount);
    join(m_transpositionShown, later.m_transpositionShown);
    join(m_bitSelection, later.m_bitSelection);
    return true;
}
