// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WorkbenchDelta.h"

#include <QUndoCommand>

class WorkbenchHistory;

// One step of the workbench's history: a command that has been carried out,
// kept as what it changed. The step is pushed after its command ran, so the
// first Redo, which the stack calls on the push, has nothing to do.
class WorkbenchStep : public QUndoCommand {
public:
    // typingBox is -1 for a command, or the box a run of typing went into.
    WorkbenchStep(WorkbenchHistory& history, WorkbenchDelta delta, const QString& text, int typingBox);

    void undo() override;
    void redo() override;
    int id() const override { return m_typingBox; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    WorkbenchHistory& m_history;
    WorkbenchDelta m_delta;
    int m_typingBox;
    bool m_carriedOut = true;
};
