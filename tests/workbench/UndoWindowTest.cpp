// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UndoWindowTest.h"

#include "AnalysisMenuEntry.h"

#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "ControlNames.h"
#include "DigitKey.h"
#include "QueuedCommands.h"
#include "Records.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

// Lets undo tests drive the workbench window and compare it before and after a step. load() and
// runStep() change the window as a user would, state() records the model together with what the
// controls show, and differences() puts into words where two such states part. The timer is
// stopped as soon as the window is open, so that no tick of its own comes between two states being
// compared; load() ticks once by hand. The base class has to open the window first, because the
// timer is looked up in it.
void UndoWindowTest::openWindow()
{
    WindowTest::openWindow();
    // The tests tick the timer themselves, when they mean to.
    control<QTimer>(QStringLiteral("tmrTimer"))->stop();
}

QUndoStack* UndoWindowTest::history() const
{
    return m_window->findChild<QUndoStack*>();
}

// Takes the model and the displayed values separately, so that a control left behind by an undo
// can be told from a model that was restored wrongly.
UndoWindowTest::State UndoWindowTest::state() const
{
    State s;
    s.model = m_window->workbench().snapshot();
    s.messageShown = control<ByteTextEdit>(QStringLiteral("rtfMessage"))->bytes();
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        s.slotsShown << control<ByteLineEdit>(ControlNames::slotName(slot))->bytes();
    for (int position = 1; position <= DigitKey::kLongestPeriod; ++position)
        s.countersShown << control<QLabel>(ControlNames::counterName(position))->text();
    s.skipShown = control<QLabel>(QStringLiteral("lblSkipx"))->text();
    s.transpositionShown = control<QLabel>(QStringLiteral("lbltransnumb"))->text();
    // The box is read through its line editor, which gives the bytes shown there rather than the
    // index of an entry.
    s.bitsShown = control<QComboBox>(QStringLiteral("cboBits"))->findChild<ByteLineEdit*>()->bytes();
    return s;
}

// Compares the two models with each other, then the controls of the actual state with its own
// model. The result is empty when everything agrees. What the expected state showed is not looked
// at.
QString UndoWindowTest::differences(const State& expected, const State& actual)
{
    QStringList found;
    const WorkbenchSnapshot& e = expected.model;
    const WorkbenchSnapshot& a = actual.model;
    if (e.message != a.message)
        found << QStringLiteral("message %1 instead of %2").arg(a.message.toHex(), e.message.toHex());
    for (int k = 0; k < Workbench::kSlotCount; ++k) {
        if (e.slotTexts[k] != a.slotTexts[k])
            found << QStringLiteral("slot %1").arg(k + 1);
    }
    for (int k = 0; k < DigitKey::kLongestPeriod; ++k) {
        if (e.counters[k] != a.counters[k])
            found << QStringLiteral("counter %1 is %2 instead of %3").arg(k + 1).arg(a.counters[k]).arg(e.counters[k]);
        if (e.periodFlags[k] != a.periodFlags[k])
            found << QStringLiteral("flag %1").arg(k + 1);
    }
    if (e.keyPeriod != a.keyPeriod || e.applied != a.applied || e.skipCount != a.skipCount
        || e.transpositionCount != a.transpositionCount || e.transpositionShown != a.transpositionShown)
        found << QStringLiteral("key period, applied flag or counts");
    if (e.bitSelection != a.bitSelection)
        found << QStringLiteral("bit selection %1 instead of %2").arg(a.bitSelection, e.bitSelection);
    return found.join(QStringLiteral("; ")) + shownDifferences(actual);
}

QString UndoWindowTest::shownDifferences(const State& s)
{
    QStringList found;
    if (s.messageShown != s.model.message)
        found << QStringLiteral("message box");
    for (int k = 0; k < Workbench::kSlotCount; ++k) {
        if (s.slotsShown[k] != s.model.slotTexts[k])
            found << QStringLiteral("slot box %1").arg(k + 1);
    }
    for (int k = 0; k < DigitKey::kLongestPeriod; ++k) {
        if (s.countersShown[k] != QString::number(s.model.counters[k]))
            found << QStringLiteral("counter label %1").arg(k + 1);
    }
    if (s.skipShown != QString::number(s.model.skipCount))
        found << QStringLiteral("skip count label");
    // While the model says the count is not shown, the label must be empty, even if the count is
    // not 0.
    if (s.transpositionShown != (s.model.transpositionShown ? QString::number(s.model.transpositionCount) : QString()))
        found << QStringLiteral("transposition count label");
    if (s.bitsShown != s.model.bitSelection)
        found << QStringLiteral("bit strength box");
    return found.isEmpty() ? QString() : QStringLiteral(" shown wrongly: ") + found.join(QStringLiteral(", "));
}

// Goes through the real Load button, with the file's path added to the dialog answers just before
// the click.
void UndoWindowTest::load(const QByteArray& message, const QByteArray& bits)
{
    m_folder->write("in.txt", Records::encode(WorkbenchRecord{message, bits, 0}));
    m_dialogs->fileAnswers << m_folder->path("in.txt");
    click(QStringLiteral("cmdLoad"));
    QCOMPARE(m_window->workbench().message(), message);
    m_window->tickTimer();
}

// In the text, "\b" stands for the Backspace key and "\n" for Return.
void UndoWindowTest::typeInto(QWidget* box, const QString& text)
{
    for (const QChar ch : text) {
        if (ch == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (ch == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
    }
}

// The meaning of the target depends on the kind: a button's name, a menu action's name, or an
// entry of cboBits counted from 1, so that "1" picks index 0.
void UndoWindowTest::runStep(const QString& kind, const QString& target)
{
    if (kind == QLatin1String("button")) {
        click(target);
    } else if (kind == QLatin1String("menu")) {
        chooseEntry(control<QAction>(target));
        // The search started by the entry has to end before the step counts as done, or a state
        // taken next could miss its result.
        QVERIFY(AnalysisMenuEntry::waitForSearch(*m_window));
    } else if (kind == QLatin1String("pick")) {
        control<QComboBox>(QStringLiteral("cboBits"))->setCurrentIndex(target.toInt() - 1);
    } else {
        // Any other kind means typing, with the box's name and the text parted by "|". The text
        // itself cannot contain "|", since what follows a second one is dropped.
        const QStringList boxAndText = target.split(u'|');
        typeInto(control<QWidget>(boxAndText[0]), boxAndText[1]);
    }
}
