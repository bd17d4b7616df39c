// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Records.h"
#include "ScriptedDialogs.h"
#include "TarvikWindowTest.h"
#include "TempFolder.h"
#include "UndoKeys.h"

#include <QAction>
#include <QStatusBar>
#include <QTest>

// Every command that replaces the text is one step of the text box's own
// undo, and the bit strength goes back and forth with the text.
class TarvikUndoTest : public TarvikWindowTest {
    Q_OBJECT

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();
    void refusedCommandAddsNoStep();

private:
    QString state() const;
    void typeAtEnd(const QString& text);
    void loadFile(const KeyedTextRecord& record);
};

namespace {

enum class Command { Cipher, Decipher, ZeroKeyCipher, Erase, Load, ImportText };

const QByteArray kLoadedText = "Meet at noon\r\nby the bridge, and bring the ledger with the river map.\r\n";

}

Q_DECLARE_METATYPE(Command)

QString TarvikUndoTest::state() const
{
    return QStringLiteral("box %1 | model %2 | lblBit %3 | strength %4")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->cipherTool().text().toHex(' ')), bitShown())
        .arg(m_window->cipherTool().bitStrength());
}

void TarvikUndoTest::typeAtEnd(const QString& text)
{
    textBox()->moveCursor(QTextCursor::End);
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, textBox(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void TarvikUndoTest::loadFile(const KeyedTextRecord& record)
{
    m_dialogs->fileAnswers = {m_folder->write("record.txt", Records::encode(record))};
    click("cmdLoad");
}

void TarvikUndoTest::undoesEachTextReplacingCommand_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("Cipher") << Command::Cipher;
    QTest::newRow("Decipher") << Command::Decipher;
    QTest::newRow("Cipher with a zero key: same text, new strength") << Command::ZeroKeyCipher;
    QTest::newRow("Erase Text") << Command::Erase;
    QTest::newRow("Load") << Command::Load;
    QTest::newRow("Import Text") << Command::ImportText;
}

void TarvikUndoTest::undoesEachTextReplacingCommand()
{
    QFETCH(Command, command);
    const QString atStart = state();
    loadFile({kLoadedText, 64});
    const QString loaded = state();
    typeAtEnd(QStringLiteral("PS"));
    const QString before = state();

    switch (command) {
    case Command::Cipher:
        cipherWith(QStringLiteral("1234"));
        break;
    case Command::Decipher:
        m_dialogs->promptAnswers = {QStringLiteral("1")};
        click("cmdDecipher");
        break;
    case Command::ZeroKeyCipher:
        cipherWith(QStringLiteral("00"));
        break;
    case Command::Erase:
        click("cmdErase");
        break;
    case Command::Load:
        loadFile({"Other text", 456});
        break;
    case Command::ImportText:
        m_dialogs->fileAnswers = {m_folder->write("plain.txt", "plain text\r\nsecond line")};
        m_window->findChild<QAction*>("mnuImportText")->trigger();
        break;
    }
    const QString after = state();
    QVERIFY2(after != before, qPrintable(m_window->statusBar()->currentMessage()));

    UndoKeys::checkUndoAndRedo(textBox(), [this] { return state(); }, before, after);
    if (QTest::currentTestFailed())
        return;
    // The steps before the command are still there: the typing, then the Load.
    UndoKeys::undo(textBox());
    UndoKeys::undo(textBox());
    QCOMPARE(state(), loaded);
    UndoKeys::undo(textBox());
    QCOMPARE(state(), atStart);
    for (int step = 0; step < 3; ++step)
        UndoKeys::redo(textBox());
    QCOMPARE(state(), after);
}

void TarvikUndoTest::refusedCommandAddsNoStep()
{
    loadFile({kLoadedText, 64});
    const QString loaded = state();
    typeAtEnd(QStringLiteral("\xFA"));
    m_dialogs->promptAnswers = {QStringLiteral("9")};
    click("cmdCipher"); // code 250 + 9 has no character
    QVERIFY(!m_window->statusBar()->currentMessage().isEmpty());
    UndoKeys::undo(textBox());
    QCOMPARE(state(), loaded);
}

QTEST_MAIN(TarvikUndoTest)
#include "tst_TarvikUndo.moc"
