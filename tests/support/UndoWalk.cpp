// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UndoWalk.h"

#include "UndoKeys.h"

#include <QTest>

// Records the state around each step, then presses undo and redo keys and compares what the box's
// program shows with the record. Entry 0 is the state before the first step, so entry i belongs to
// step i. The checks on the last step and on walking back start from the last recorded state;
// walking forth starts from the first, where walking back ends.
UndoWalk::UndoWalk(QWidget* box, std::function<QString()> state, std::function<QString()> note)
    : m_box(box)
    , m_state(std::move(state))
    , m_note(std::move(note))
    , m_states{m_state()}
{
}

void UndoWalk::step(const std::function<void()>& action)
{
    action();
    const QString after = m_state();
    const QString note = m_note ? QStringLiteral(": ") + m_note() : QString();
    // The size before the append is the step's number: with only entry 0 recorded, a failure names
    // step 1.
    QVERIFY2(after != m_states.last(),
             qPrintable(QStringLiteral("step %1 changed nothing%2").arg(m_states.size()).arg(note)));
    m_states << after;
}

void UndoWalk::checkLastStepUndoAndRedo() const
{
    QVERIFY2(m_states.size() > 1, "no step to undo");
    const QString& before = m_states[m_states.size() - 2];
    const QString& after = m_states.last();
    UndoKeys::undo(m_box);
    QCOMPARE(m_state(), before);
    UndoKeys::redo(m_box);
    QCOMPARE(m_state(), after);
    UndoKeys::undo(m_box);
    QCOMPARE(m_state(), before);
    UndoKeys::redoWithY(m_box);
    QCOMPARE(m_state(), after);
}

void UndoWalk::checkBack() const
{
    QCOMPARE(m_state(), m_states.last());
    // With three recorded states, i runs 1, 0: one key press for each step.
    for (qsizetype i = m_states.size() - 2; i >= 0; --i) {
        UndoKeys::undo(m_box);
        QCOMPARE(m_state(), m_states[i]);
    }
}

void UndoWalk::checkForth() const
{
    QCOMPARE(m_state(), m_states.first());
    for (qsizetype i = 1; i < m_states.size(); ++i) {
        if (i % 2)
            UndoKeys::redo(m_box);
        else
            UndoKeys::redoWithY(m_box);
        QCOMPARE(m_state(), m_states[i]);
    }
}

void UndoWalk::checkAll() const
{
    checkLastStepUndoAndRedo();
    // QCOMPARE returns only from the check it stands in, so a failure has to be asked for here.
    if (QTest::currentTestFailed())
        return;
    checkBack();
    if (QTest::currentTestFailed())
        return;
    checkForth();
}
