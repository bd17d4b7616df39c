// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "ControlNames.h"
#include "UndoWindowTest.h"

#include <QTest>
#include <QTextCursor>
#include <QUndoStack>
#include <random>

// Random sequences of the steps a user takes in the workbench window (real
// clicks on the buttons, the menus' entries, typing into the boxes), with
// Undo and Redo in between.
class RandomUndoTest : public UndoWindowTest {
    Q_OBJECT

private slots:
    void randomStepsUndoAndRedoExactly_data();
    void randomStepsUndoAndRedoExactly();
};

namespace {

// Plain letters with a few codes at both ends, so that some clicks are refused.
QByteArray randomMessage(std::mt19937& random)
{
    QByteArray message(40 + random() % 80, Qt::Uninitialized);
    for (char& byte : message) {
        const int roll = int(random() % 20);
        byte = roll == 0 ? '\0' : roll == 1 ? char(0xFF) : char('A' + random() % 58);
    }
    return message;
}

}

void RandomUndoTest::randomStepsUndoAndRedoExactly_data()
{
    QTest::addColumn<int>("seed");
    for (int seed : {7, 1914, 27182, 31415})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// After every step the state is kept under the history's index. Undo and
// Redo, at random in between and then all the way back and forth, must
// bring back exactly the state kept for the index they reach; a step that
// changed nothing must have left no step.
void RandomUndoTest::randomStepsUndoAndRedoExactly()
{
    QFETCH(int, seed);
    std::mt19937 random(seed);
    const auto below = [&](int limit) { return int(random() % quint32(limit)); };
    load(randomMessage(random));
    QUndoStack* stack = history();
    QCOMPARE(stack->count(), 0);
    QList<State> kept{state()};

    const QStringList commands = {"cmdApply", "cmdStartOver", "cmdSettwo", "cmdReverse", "cmdCode", "cmdDecode",
                                  "cmdResetBits"};
    const QString typed = QStringLiteral("ab Z\u00e9\b\n9");
    for (int move = 0; move < 160; ++move) {
        const int index = stack->index();
        const int roll = below(100);
        QString kind;
        QString target;
        QString typingStep;
        if (roll < 12 && stack->canUndo()) {
            entry("mnuUndo")->trigger();
            QCOMPARE(stack->index(), index - 1);
        } else if (roll < 20 && stack->canRedo()) {
            entry("mnuRedo")->trigger();
            QCOMPARE(stack->index(), index + 1);
        } else if (roll < 50) {
            const int position = below(4) == 0 ? 1 + below(57) : 1 + below(6);
            kind = QStringLiteral("button");
            target = below(2) ? ControlNames::plusButtonName(position) : ControlNames::minusButtonName(position);
        } else if (roll < 68) {
            kind = QStringLiteral("button");
            target = commands[below(int(commands.size()))];
        } else if (roll < 70) {
            kind = QStringLiteral("menu");
            target = QStringLiteral("mnuSuggestShifts");
        } else if (roll < 75) {
            kind = QStringLiteral("pick");
            target = QString::number(1 + below(57));
        } else if (roll < 88) {
            auto* box = control<ByteTextEdit>(QStringLiteral("rtfMessage"));
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(below(box->document()->characterCount()));
            box->setTextCursor(cursor);
            kind = QStringLiteral("typing");
            target = QStringLiteral("rtfMessage|") + typed.mid(below(int(typed.size())), 1 + below(3));
            typingStep = QStringLiteral("Typing in the Message");
        } else {
            const int slot = 1 + below(64);
            kind = QStringLiteral("typing");
            target = ControlNames::slotName(slot) + u'|' + typed.mid(below(int(typed.size()) - 1), 1);
            typingStep = QStringLiteral("Typing in Slot %1").arg(slot);
        }
        const State now = state();
        if (kind.isEmpty()) {
            const QString wrong = differences(kept[stack->index()], now);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("move %1, undo or redo: %2").arg(move).arg(wrong)));
            continue;
        }
        runStep(kind, target);
        const State after = state();
        const int reached = stack->index();
        const QString where = QStringLiteral("move %1, %2 %3: ").arg(move).arg(kind, target);
        QVERIFY2(shownDifferences(after).isEmpty(), qPrintable(where + shownDifferences(after)));
        if (reached == index + 1) {
            QVERIFY2(!differences(now, after).isEmpty(),
                     qPrintable(where + QStringLiteral("a step that changed nothing")));
            QCOMPARE(stack->count(), reached);
            kept.resize(reached);
            kept << after;
        } else if (kind == QLatin1String("typing") && reached == index - 1) {
            // Typing that took back the whole run it joined.
            QVERIFY2(differences(kept[reached], after).isEmpty(), qPrintable(where + differences(kept[reached], after)));
            kept.resize(reached + 1);
        } else {
            QCOMPARE(reached, index);
            const QString changed = differences(now, after);
            if (changed.isEmpty())
                continue;
            // Only typing may change the state without a new step: it joined
            // the last step, a run of typing in the same box.
            QVERIFY2(kind == QLatin1String("typing"), qPrintable(where + QStringLiteral("no step for ") + changed));
            QCOMPARE(stack->text(reached - 1), typingStep);
            QCOMPARE(stack->count(), reached);
            kept.resize(reached + 1);
            kept.last() = after;
        }
    }

    const int top = stack->count();
    QVERIFY(top > 20);
    while (stack->canUndo()) {
        entry("mnuUndo")->trigger();
        const QString wrong = differences(kept[stack->index()], state());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("undo to %1: %2").arg(stack->index()).arg(wrong)));
    }
    while (stack->canRedo()) {
        entry("mnuRedo")->trigger();
        const QString wrong = differences(kept[stack->index()], state());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("redo to %1: %2").arg(stack->index()).arg(wrong)));
    }
    QCOMPARE(stack->index(), top);
}

QTEST_MAIN(RandomUndoTest)
#include "tst_RandomUndo.moc"
