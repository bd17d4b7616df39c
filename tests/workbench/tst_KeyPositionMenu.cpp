// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ByteLineEdit.h"
#include "ControlNames.h"
#include "EnglishPassage.h"
#include "PiKeyMessage.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTest.h"
#include "frmVexlore.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

// A key position's menu: its shifts ranked, each a step to take; its lock,
// which Suggest Shifts keeps and solves the rest under.
class KeyPositionMenuTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    KeyPositionMenuTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    void rightAlternativeLockedGivesTheWholeKey_data();
    void rightAlternativeLockedGivesTheWholeKey();
    void lockRefusedOffTheDigits();

private:
    QLabel* counter(int position) const { return control<QLabel>(ControlNames::counterName(position)); }
    void loadMessage(const QByteArray& message);
    QList<int> wrongPositions() const;
    QMenu* openMenuOfSlot(int slot);
    void choose(QMenu* menu, const QString& entry);
};

namespace {

using PiKeyMessage::rightShift;

}

void KeyPositionMenuTest::loadMessage(const QByteArray& message)
{
    PiKeyMessage::load(*m_window, *m_dialogs, *m_folder, message);
}

QList<int> KeyPositionMenuTest::wrongPositions() const
{
    return PiKeyMessage::wrongPositions(m_window->workbench());
}

// From the keyboard: the focus on the slot, then Analysis > Alternatives....
QMenu* KeyPositionMenuTest::openMenuOfSlot(int slot)
{
    auto* box = control<ByteLineEdit>(ControlNames::slotName(slot));
    box->setFocus();
    if (!QTest::qWaitFor([box] { return box->hasFocus(); }))
        return nullptr;
    control<QAction>(QStringLiteral("mnuAlternatives"))->trigger();
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// As a user picks an entry: highlighted, then Return.
void KeyPositionMenuTest::choose(QMenu* menu, const QString& entry)
{
    QAction* action = menu->findChild<QAction*>(entry);
    QVERIFY2(action, qPrintable(entry));
    QVERIFY(action->isEnabled());
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// At a character and a half per key position the suggestion has a wrong
// position, shown unsure; its right shift is among the likeliest three;
// chosen and locked, Suggest Shifts finds the whole key. Undo takes back
// Suggest Shifts, the lock, the choice and the first Suggest Shifts in turn.
void KeyPositionMenuTest::rightAlternativeLockedGivesTheWholeKey_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    // Rows named by their text, not by the position the search gets wrong
    // today: the test takes the first wrong one, whichever it is.
    QTest::newRow("90 characters from 78") << 78 << 90;
    QTest::newRow("110 characters from 230") << 230 << 110;
}

void KeyPositionMenuTest::rightAlternativeLockedGivesTheWholeKey()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    loadMessage(PiKeyMessage::enciphered(englishPassage().mid(offset, length)));
    QList<WorkbenchState> states{m_window->workbench().snapshot()};
    QVERIFY(AnalysisMenuEntry::run(*m_window, QStringLiteral("Suggest Shifts")));
    states << m_window->workbench().snapshot();
    const QList<int> wrong = wrongPositions();
    QVERIFY(!wrong.isEmpty());
    const int position = wrong.first();
    QVERIFY(counter(position)->accessibleDescription().contains(QStringLiteral("unsure")));

    QMenu* menu = openMenuOfSlot(position);
    QVERIFY(menu);
    QStringList ranked;
    for (QAction* entry : menu->actions()) {
        if (entry->objectName().startsWith(QStringLiteral("mnuAlternative")))
            ranked << entry->objectName();
    }
    QCOMPARE(ranked.size(), 10);
    const QString right = QStringLiteral("mnuAlternative%1").arg(rightShift(position));
    QVERIFY2(ranked.indexOf(right) < 3, qPrintable(right + QStringLiteral(" among ") + ranked.join(u' ')));
    QVERIFY(menu->findChild<QAction*>(right)->text().contains(u'['));
    choose(menu, right);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_window->workbench().counter(position), -rightShift(position));
    states << m_window->workbench().snapshot();

    // The lock from the counter's own context menu.
    emit counter(position)->customContextMenuRequested(QPoint(1, 1));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    choose(qobject_cast<QMenu*>(QApplication::activePopupWidget()), QStringLiteral("mnuLockPosition"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_window->workbench().lockedShift(position), rightShift(position));
    QVERIFY2(counter(position)->accessibleDescription().contains(
                 QStringLiteral("locked at shift %1").arg(rightShift(position))),
             qPrintable(counter(position)->accessibleDescription()));
    states << m_window->workbench().snapshot();

    // The rest of the key is Suggest Shifts' work under the lock.
    QVERIFY(!wrongPositions().isEmpty());
    QVERIFY(AnalysisMenuEntry::run(*m_window, QStringLiteral("Suggest Shifts")));
    QCOMPARE(wrongPositions(), QList<int>());
    QCOMPARE(m_window->workbench().lockedShift(position), rightShift(position));
    states << m_window->workbench().snapshot();

    QAction* undo = control<QAction>(QStringLiteral("mnuUndo"));
    for (qsizetype step = states.size() - 2; step >= 0; --step) {
        undo->trigger();
        QVERIFY2(m_window->workbench().snapshot() == states[step], qPrintable(QString::number(step)));
    }
    QVERIFY(!counter(position)->accessibleDescription().contains(QStringLiteral("locked")));

    // Load drops the locks.
    for (int step = 0; step < 3; ++step)
        control<QAction>(QStringLiteral("mnuRedo"))->trigger();
    QCOMPARE(m_window->workbench().lockedShift(position), rightShift(position));
    loadMessage("another message");
    QCOMPARE(m_window->workbench().lockedShift(position), -1);
    QVERIFY(!counter(position)->accessibleDescription().contains(QStringLiteral("locked")));
}

// A counter that no key digit gives cannot be locked; nothing changes.
void KeyPositionMenuTest::lockRefusedOffTheDigits()
{
    loadMessage("a short message");
    click(ControlNames::plusButtonName(2));
    const WorkbenchState before = m_window->workbench().snapshot();
    emit counter(2)->customContextMenuRequested(QPoint(1, 1));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    choose(qobject_cast<QMenu*>(QApplication::activePopupWidget()), QStringLiteral("mnuLockPosition"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_window->workbench().snapshot() == before);
    QCOMPARE(m_window->workbench().lockedShift(2), -1);
}

QTEST_MAIN(KeyPositionMenuTest)
#include "tst_KeyPositionMenu.moc"
