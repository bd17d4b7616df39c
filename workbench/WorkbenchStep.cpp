// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkbenchStep.h"

#include "WorkbenchHistory.h"

WorkbenchStep::WorkbenchStep(WorkbenchHistory& history, WorkbenchDelta delta, const QString& text, int typingBox)
    : QUndoCommand(text), m_history(history), m_delta(std::move(delta)), m_typingBox(typingBox)
{
}

void WorkbenchStep::undo()
{
    m_history.putBack(m_delta, StepSide::Before);
}

void WorkbenchStep::redo()
{
    if (std::exchange(m_carriedOut, false))
        return;
    m_history.putBack(m_delta, StepSide::After);
}

// Only typing in the same box has the same id.
bool WorkbenchStep::mergeWith(const QUndoCommand* other)
{
    if (!m_delta.absorb(static_cast<const WorkbenchStep*>(other)->m_delta))
        return false;
    setObsolete(m_delta.isEmpty());
    return true;
}
