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

// A key position's menu from the keyboard alone, with real keys on a real
// window manager: Shift+F10 on a focused slot opens it, the
// arrow keys and Return choose a shift and lock it.
class KeyPositionKeysTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    KeyPositionKeysTest() : WindowTest(QStringLiteral("vexlab"), Opened::MaximizedAndActive) { }

private slots:
    void menuWorksFromTheKeyboard_data();
    void menuWorksFromTheKeyboard();

private:
    // Focuses the slot and sends the key; returns null if the focus or the popup does not come in
    // time, so callers check the result.
    QMenu* openMenu(int slot, Qt::Key key, Qt::KeyboardModifiers modifiers);
    bool chooseWithKeys(QMenu* menu, const QString& entry);
};

QMenu* KeyPositionKeysTest::openMenu(int slot, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    auto* box = control<ByteLineEdit>(ControlNames::slotName(slot));
    box->setFocus();
    // The key below goes to the window, which passes it to whichever widget has the focus, so the
    // slot must have it first.
    if (!QTest::qWaitFor([box] { return box->hasFocus(); }, WindowHarness::desktopWaitMs))
        return nullptr;
    QTest::keyClick(m_window->windowHandle(), key, modifiers);
    // The popup may open only after keyClick() has returned, so it is waited for. Any active popup
    // that is a QMenu is accepted, so none may be left open from before.
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
                         WindowHarness::desktopWaitMs))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Down until the entry is highlighted, then Return.
bool KeyPositionKeysTest::chooseWithKeys(QMenu* menu, const QString& entry)
{
    // One press for each action is enough to go round the menu once, separators being stepped
    // over. An entry that is never highlighted ends in false instead of an endless loop.
    for (int press = 0; press < menu->actions().size(); ++press) {
        QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() && menu->activeAction()->objectName() == entry) {
            QTest::keyClick(menu, Qt::Key_Return);
            // Waits until the menu is gone; otherwise the next openMenu() could return this one,
            // still closing, as its own.
            return QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, WindowHarness::desktopWaitMs);
        }
    }
    return false;
}

void KeyPositionKeysTest::menuWorksFromTheKeyboard_data()
{
    // Key and modifiers travel as plain int and are cast back to their Qt types where openMenu()
    // is called.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void KeyPositionKeysTest::menuWorksFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const QByteArray plain = englishPassage().mid(78, 90);
    PiKeyMessage::load(*m_window, *m_dialogs, *m_folder, PiKeyMessage::enciphered(plain));
    QVERIFY(AnalysisMenuEntry::run(*m_window, QStringLiteral("Suggest Shifts")));
    // The first position the suggestion got wrong.
    const QList<int> wrong = PiKeyMessage::wrongPositions(m_window->workbench());
    // The menu needs a position where choosing the right shift changes something, so the test
    // depends on this passage leaving at least one wrong suggestion.
    QVERIFY2(!wrong.isEmpty(), "the suggestion has no wrong position to choose a shift for");
    const int position = wrong.first();
    const int right = PiKeyMessage::rightShift(position);

    QMenu* menu = openMenu(position, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(menu);
    QVERIFY(chooseWithKeys(menu, QStringLiteral("mnuAlternative%1").arg(right)));
    // The counter holds the negative of the shift: choosing shift 5 leaves it at -5. The lock
    // below is compared with the positive value.
    QCOMPARE(m_window->workbench().counter(position), -right);

    // Choosing an entry closed the menu, so it is opened afresh. The lock comes second because it
    // is expected to hold the shift just chosen, not the one suggested.
    menu = openMenu(position, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(menu);
    QVERIFY(chooseWithKeys(menu, QStringLiteral("mnuLockPosition")));
    QCOMPARE(m_window->workbench().lockedShift(position), right);
    QVERIFY(control<QLabel>(ControlNames::counterName(position))
                ->accessibleDescription()
                .contains(QStringLiteral("locked at shift %1").arg(right)));
}

QTEST_MAIN(KeyPositionKeysTest)
#include "tst_KeyPositionKeys.moc"
