// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// A run of steps on a text box that keeps its own undo, and the walk through
// them with the box's undo and redo keys. The walk records a program's whole
// state, as a string that names each part, before the first step and after
// each; every step must change it. The checks compare the state after each
// key press with the recorded one. Each check fails the running test and
// stops at the first mismatch; the caller looks at QTest::currentTestFailed()
// before it goes on.
class UndoWalk {
public:
    // `note`, when given, is added to a failure: what the program said about
    // a step that changed nothing (its status bar, say).
    UndoWalk(QWidget* box, std::function<QString()> state, std::function<QString()> note = {});

    // Runs the step and records the state after it.
    void step(const std::function<void()>& action);

    // Ctrl+Z gives the state before the last step; Ctrl+Shift+Z, and after
    // another Ctrl+Z Ctrl+Y, the state after it.
    void checkLastStepUndoAndRedo() const;
    // From the last state, Ctrl+Z walks back through every state to the first.
    void checkBack() const;
    // From the first state, redo (Ctrl+Shift+Z and Ctrl+Y in turn) walks
    // forward through every state to the last.
    void checkForth() const;
    // The three above in that order, as far as they pass.
    void checkAll() const;

private:
    QWidget* m_box;
    std::function<QString()> m_state;
    std::function<QString()> m_note;
    QStringList m_states;
};
