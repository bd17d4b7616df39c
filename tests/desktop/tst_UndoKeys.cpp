// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "ControlNames.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTest.h"
#include "frmVexlore.h"

#include <QComboBox>
#include <QTest>
#include <QUndoStack>

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y pressed with the focus in one of the
// workbench's boxes, on a desktop: they reach the window's history, which
// holds the typing and the clicks alike, not a history of the box's own.
class UndoKeysTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    UndoKeysTest() : WindowTest(QStringLiteral("vexlab"), Opened::MaximizedAndActive) { }

private slots:
    void keysInBoxWalkTheWindowHistory_data();
    void keysInBoxWalkTheWindowHistory();

private:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QByteArray shown(const QString& boxName) const;
};

// Keys go to the window as the display sends them, and on to the focus.
void UndoKeysTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window->windowHandle(), key, modifiers);
}

QByteArray UndoKeysTest::shown(const QString& boxName) const
{
    if (auto* message = harness().find<ByteTextEdit>(boxName))
        return message->bytes();
    if (auto* bits = harness().find<QComboBox>(boxName))
        return static_cast<ByteLineEdit*>(bits->lineEdit())->bytes();
    return control<ByteLineEdit>(boxName)->bytes();
}

void UndoKeysTest::keysInBoxWalkTheWindowHistory_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("redoWithY");
    QTest::newRow("message, Ctrl+Shift+Z") << "rtfMessage" << QByteArray("xyz") << false;
    QTest::newRow("message, Ctrl+Y") << "rtfMessage" << QByteArray("q") << true;
    QTest::newRow("slot, Ctrl+Shift+Z") << ControlNames::slotName(5) << QByteArray("w") << false;
    QTest::newRow("bit strength, Ctrl+Y") << "cboBits" << QByteArray("200") << true;
}

void UndoKeysTest::keysInBoxWalkTheWindowHistory()
{
    QFETCH(QString, boxName);
    QFETCH(QByteArray, typed);
    QFETCH(bool, redoWithY);
    const WorkbenchRecord record{"ABCDEFGHIJ", "128 Bit Encryption", 0};
    m_dialogs->fileAnswers << m_folder->write("in.txt", Records::encode(record));
    click("cmdLoad");
    const Workbench& workbench = m_window->workbench();
    const QByteArray loadedBox = shown(boxName);

    click(ControlNames::plusButtonName(1));
    QCOMPARE(workbench.slotText(1), QByteArray("B"));
    auto* box = control<QWidget>(boxName);
    // The text of the bit strength box, not its arrow; the end of the text.
    auto* combo = qobject_cast<QComboBox*>(box);
    QWidget* clicked = combo ? combo->lineEdit() : box;
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(clicked->width() - 4, clicked->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), WindowHarness::desktopWaitMs);
    for (char ch : typed)
        QTest::keyClick(m_window->windowHandle(), ch);
    const QByteArray typedBox = shown(boxName);
    QVERIFY2(typedBox != loadedBox && typedBox.contains(typed.right(1)), typedBox.constData());

    // The typing is one step, then the click; focus stays in the box.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(boxName), loadedBox);
    QCOMPARE(workbench.slotText(1), QByteArray("B"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(workbench.slotText(1), QByteArray("A"));
    QCOMPARE(workbench.counter(1), 0);
    QVERIFY(box->hasFocus());
    // Nothing more to undo: the box's own undo does not step in.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(boxName), loadedBox);

    const auto redo = [&] {
        if (redoWithY)
            press(Qt::Key_Y, Qt::ControlModifier);
        else
            press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
    redo();
    QCOMPARE(workbench.slotText(1), QByteArray("B"));
    QCOMPARE(shown(boxName), boxName == ControlNames::slotName(1) ? QByteArray("B") : loadedBox);
    redo();
    QCOMPARE(shown(boxName), typedBox);
    QCOMPARE(m_window->findChild<QUndoStack*>()->count(), 2);
}

QTEST_MAIN(UndoKeysTest)
#include "tst_UndoKeys.moc"
