// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextUndoTest.h"
#include "UndoKeys.h"
#include "frmTarvik.h"

#include <QLabel>
#include <QTest>

namespace {

// LoadFirst and TypeAtEnd come before every command.
enum class Step { LoadFirst, TypeAtEnd, Cipher, Decipher, ZeroKeyCipher, Erase, Load, ImportText };

const QByteArray kLoadedText = "Meet at noon\r\nby the bridge, and bring the ledger with the river map.\r\n";

}

Q_DECLARE_METATYPE(Step)

// Every command that replaces the text is one step of the text box's own
// undo, and the bit strength goes back and forth with the text.
class TarvikUndoTest : public TextUndoTest<frmTarvik, Step> {
    Q_OBJECT

public:
    TarvikUndoTest() : TextUndoTest(QStringLiteral("Tarvik")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();
    void refusedCommandAddsNoStep();

private:
    QString state() const override;
    void run(Step step) override;
    void cipherWith(const QString& key);
};

QString TarvikUndoTest::state() const
{
    return QStringLiteral("box %1 | model %2 | lblBit %3 | strength %4")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->cipherTool().text().toHex(' ')), control<QLabel>("lblBit")->text())
        .arg(m_window->cipherTool().bitStrength());
}

void TarvikUndoTest::cipherWith(const QString& key)
{
    m_dialogs->promptAnswers = {key};
    click("cmdCipher");
}

void TarvikUndoTest::run(Step step)
{
    switch (step) {
    case Step::LoadFirst:
        loadRecord("record.txt", KeyedTextRecord{kLoadedText, 64});
        break;
    case Step::TypeAtEnd:
        typeAtEnd(QStringLiteral("PS"));
        break;
    case Step::Cipher:
        cipherWith(QStringLiteral("1234"));
        break;
    case Step::Decipher:
        m_dialogs->promptAnswers = {QStringLiteral("1")};
        click("cmdDecipher");
        break;
    case Step::ZeroKeyCipher:
        cipherWith(QStringLiteral("00"));
        break;
    case Step::Erase:
        click("cmdErase");
        break;
    case Step::Load:
        loadRecord("record.txt", KeyedTextRecord{"Other text", 456});
        break;
    case Step::ImportText:
        importText("plain text\r\nsecond line");
        break;
    }
}

void TarvikUndoTest::undoesEachTextReplacingCommand_data()
{
    QTest::addColumn<Step>("command");
    QTest::newRow("Cipher") << Step::Cipher;
    QTest::newRow("Decipher") << Step::Decipher;
    QTest::newRow("Cipher with a zero key: same text, new strength") << Step::ZeroKeyCipher;
    QTest::newRow("Erase Text") << Step::Erase;
    QTest::newRow("Load") << Step::Load;
    QTest::newRow("Import Text") << Step::ImportText;
}

// The steps before the command stay below it: the Load, then the typing.
void TarvikUndoTest::undoesEachTextReplacingCommand()
{
    QFETCH(Step, command);
    checkUndoOfSteps({Step::LoadFirst, Step::TypeAtEnd, command});
}

void TarvikUndoTest::refusedCommandAddsNoStep()
{
    run(Step::LoadFirst);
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
