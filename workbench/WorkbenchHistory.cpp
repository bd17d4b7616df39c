// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkbenchHistory.h"

#include "Workbench.h"
#include "WorkbenchSnapshot.h"
#include "WorkbenchStep.h"

#include <QUndoStack>

// Turns commands into undo steps by comparing the workbench before and after each one. run() takes
// a snapshot, lets the command work and pushes the difference; the stack later calls the step,
// which comes back through putBack(). Both raise m_depth while they work, so a command started
// inside them runs without a step of its own.
WorkbenchHistory::WorkbenchHistory(Workbench& workbench, QObject* parent)
    : QObject(parent), m_workbench(workbench), m_stack(new QUndoStack(this))
{
}

void WorkbenchHistory::record(const QString& text, const std::function<void()>& command)
{
    run(text, -1, command);
}

void WorkbenchHistory::recordTyping(const QString& text, int box, const std::function<void()>& command)
{
    run(text, box, command);
}

void WorkbenchHistory::run(const QString& text, int typingBox, const std::function<void()>& command)
{
    if (m_depth > 0) {
        command();
        return;
    }
    const WorkbenchSnapshot before = m_workbench.snapshot();
    ++m_depth;
    command();
    --m_depth;
    WorkbenchDelta delta = WorkbenchDelta::between(before, m_workbench.snapshot());
    if (!delta.isEmpty())
        m_stack->push(new WorkbenchStep(*this, std::move(delta), text, typingBox));
}

void WorkbenchHistory::clear()
{
    m_stack->clear();
}

void WorkbenchHistory::putBack(const WorkbenchDelta& delta, StepSide side)
{
    // Starts from the present state because the delta writes only its own fields, while restore()
    // replaces the whole state.
    WorkbenchSnapshot state = m_workbench.snapshot();
    if (side == StepSide::Before)
        delta.undo(state);
    else
        delta.redo(state);
    m_workbench.restore(state);
    // Showing the state makes the boxes report their new texts; those are
    // no commands of their own.
    ++m_depth;
    emit putBackDone();
    --m_depth;
}
