// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "WindowHarness.h"
#include "frmLensor.h"
#include "frmPuzzle.h"
#include "frmTarvik.h"
#include "frmTool3.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

// A command taken back from the keyboard as on a desktop: the click on the
// command's button takes the focus, a click in the text box gives it back,
// and Ctrl+Z and Ctrl+Shift+Z reach the box through the window.
class FocusedUndoTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void undoAfterClickingBackIntoTheBox_data();
    void undoAfterClickingBackIntoTheBox();

private:
    [[nodiscard]] bool open(const QString& program);
    QString state() const;
    void pressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<WindowHarness> m_harness;
    ByteTextEdit* m_box = nullptr;
};

void FocusedUndoTest::cleanup()
{
    m_harness.reset();
}

bool FocusedUndoTest::open(const QString& program)
{
    m_harness = std::make_unique<WindowHarness>(program, WindowHarness::Shown::Maximized);
    m_box = m_harness->find<ByteTextEdit>(QStringLiteral("txtText"));
    return m_box && m_harness->activate();
}

// The text and what the program shows with it.
QString FocusedUndoTest::state() const
{
    QString shown;
    if (auto* tarvik = qobject_cast<frmTarvik*>(&m_harness->window()))
        shown = QString::number(tarvik->cipherTool().bitStrength());
    else if (auto* puzzle = qobject_cast<frmPuzzle*>(&m_harness->window()))
        shown = QString::number(puzzle->puzzle().ready());
    else if (m_harness->find<QLabel>(QStringLiteral("lblAdv")))
        shown = m_harness->find<QLabel>(QStringLiteral("lblAdv"))->text();
    else if (auto* mendrel = qobject_cast<frmTool3*>(&m_harness->window()))
        shown = QString::fromLatin1(mendrel->corrector().nudgedCharacter());
    return QString::fromLatin1(m_box->bytes().toHex(' ')) + QStringLiteral(" | ") + shown;
}

// Keys go to the window as the display sends them, and on to the focus.
void FocusedUndoTest::pressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_harness->window().windowHandle(), key, modifiers);
}

void FocusedUndoTest::undoAfterClickingBackIntoTheBox_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::newRow("Tarvik Cipher") << "Tarvik" << "cmdCipher";
    QTest::newRow("puzzle Cipher Text") << "puzzle" << "cmdCipher";
    QTest::newRow("Lensor Reduce Cipher") << "Lensor" << "cmdReducer";
    QTest::newRow("Mendrel Plus") << "Mendrel" << "cmdPlus";
}

void FocusedUndoTest::undoAfterClickingBackIntoTheBox()
{
    QFETCH(QString, program);
    QFETCH(QString, button);
    QVERIFY(open(program));
    m_harness->seams.dialogs.promptAnswers = {QStringLiteral("1234")};
    QTest::mouseClick(m_box, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_box->hasFocus(), WindowHarness::desktopWaitMs);
    // 34 characters of code 107: Reduce Cipher lowers them by 9.
    for (int i = 0; i < 34; ++i)
        pressInWindow(Qt::Key_K);
    QTRY_COMPARE_WITH_TIMEOUT(m_box->bytes(), QByteArray(34, 'k'), WindowHarness::desktopWaitMs);
    const QString before = state();

    QPushButton* const command = m_harness->control<QPushButton>(button);
    QTest::mouseClick(command, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(command->hasFocus(), WindowHarness::desktopWaitMs);
    const QString after = state();
    QVERIFY(after != before);

    QTest::mouseClick(m_box, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_box->hasFocus(), WindowHarness::desktopWaitMs);
    pressInWindow(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(state(), before, WindowHarness::desktopWaitMs);
    pressInWindow(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(state(), after, WindowHarness::desktopWaitMs);
}

QTEST_MAIN(FocusedUndoTest)
#include "tst_FocusedUndo.moc"
