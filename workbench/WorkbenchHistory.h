// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldChange.h"

#include <QObject>
#include <functional>

class QUndoStack;
class Workbench;
class WorkbenchDelta;

// The Undo and Redo history of the workbench. A command runs through
// record(), which keeps what it changed as one step; a command that changed
// nothing (a refusal) leaves no step. Steps keep only what they changed, so
// the history needs no cap: a shift click keeps a few slots and counters, a
// command that rewrites the message keeps the message it replaced.
class WorkbenchHistory : public QObject {
    Q_OBJECT

public:
    // The boxes whose typing runs join into one step; a slot is kSlotBox + its number.
    enum TypingBox { kMessageBox = 1, kBitStrengthBox = 2, kSlotBox = 100 };

    WorkbenchHistory(Workbench& workbench, QObject* parent);

    QUndoStack* stack() const { return m_stack; }

    // Runs the command and keeps what it changed as the step named text. A
    // command run inside another one, or while a step is put back, is part
    // of that one.
    void record(const QString& text, const std::function<void()>& command);
    // The same for typing into a box: typing that goes on where the last
    // step of the same box left off joins that step, as in an editor.
    void recordTyping(const QString& text, int box, const std::function<void()>& command);
    // A new message starts a new history.
    void clear();

    // For the steps: the fields a step changed take their values from before
    // or after it.
    void putBack(const WorkbenchDelta& delta, StepSide side);

signals:
    // Undo or Redo changed the workbench; the window shows it.
    void putBackDone();

private:
    void run(const QString& text, int typingBox, const std::function<void()>& command);

    Workbench& m_workbench;
    QUndoStack* m_stack;
    int m_depth = 0; // commands running now; only the outermost one makes a step
};
