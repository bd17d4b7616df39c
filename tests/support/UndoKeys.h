// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QTest>
#include <functional>

// The text box's own undo and redo keys, pressed on the box. The checks
// compare a program's whole state, as a string that names each part, with
// the state recorded before and after a command.
namespace UndoKeys {

inline void undo(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

inline void redo(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

inline void redoWithY(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
}

// Undo gives the state before the command, each redo key the state after it.
// The caller checks QTest::currentTestFailed() afterwards.
inline void checkUndoAndRedo(QWidget* box, const std::function<QString()>& state, const QString& before,
                             const QString& after)
{
    undo(box);
    QCOMPARE(state(), before);
    redo(box);
    QCOMPARE(state(), after);
    undo(box);
    QCOMPARE(state(), before);
    redoWithY(box);
    QCOMPARE(state(), after);
}

// `states` holds the state before each of a run of steps and, last, the
// state after them, each step one step of the undo. Undo walks back through
// every state to the first, redo (both keys in turn) forward to the last.
inline void checkWalkBackAndForth(QWidget* box, const std::function<QString()>& state, const QStringList& states)
{
    QCOMPARE(state(), states.last());
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        undo(box);
        QCOMPARE(state(), states[i]);
    }
    for (qsizetype i = 1; i < states.size(); ++i) {
        if (i % 2)
            redo(box);
        else
            redoWithY(box);
        QCOMPARE(state(), states[i]);
    }
}

}
