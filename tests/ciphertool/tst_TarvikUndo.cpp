// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextUndoTest.h"
#include "UndoKeys.h"
#include "frmTarvik.h"

#include <QLabel>
#include <QTest>

namespace {

const QByteArray kLoadedText = "Meet at noon\r\nby the bridge, and bring the ledger with the river map.\r\n";

}

// Every command that replaces the text is one step of the text box's own
// undo, and the bit strength goes back and forth with the text.
class TarvikUndoTest : public TextUndoTest<frmTarvik> {
    Q_OBJECT

public:
    TarvikUndoTest() : TextUndoTest(QStringLiteral("Tarvik")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();
    void refusedCommandAddsNoStep();

private:
    QString state() const override;
    void loadFirstText() { loadRecord("record.txt", KeyedTextRecord{kLoadedText, 64}); }
    void respondWith(const QString& key, const QString& buttonName);
};

QString TarvikUndoTest::state() const
{
    return QStringLiteral("box %1 | model %2 | lblBit %3 | strength %4")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->cipherTool().text().toHex(' ')), control<QLabel>("lblBit")->text())
        .arg(m_window->cipherTool().bitStrength());
}

// Clicks Cipher or Decipher and gives the key when it is asked for.
void TarvikUndoTest::respondWith(const QString& key, const QString& buttonName)
{
    m_dialogs->promptAnswers = {key};
    click(buttonName);
}

void TarvikUndoTest::undoesEachTextReplacingCommand_data()
{
    QTest::addColumn<UndoStep>("command");
    QTest::newRow("Cipher") << UndoStep([this] { respondWith("1234", "cmdCipher"); });
    QTest::newRow("Decipher") << UndoStep([this] { respondWith("1", "cmdDecipher"); });
    QTest::newRow("Cipher with a zero key: same text, new strength")
        << UndoStep([this] { respondWith("00", "cmdCipher"); });
    QTest::newRow("Erase Text") << UndoStep([this] { click("cmdErase"); });
    QTest::newRow("Load") << UndoStep([this] { loadRecord("record.txt", KeyedTextRecord{"Other text", 456}); });
    QTest::newRow("Import Text") << UndoStep([this] { importText("plain text\r\nsecond line"); });
}

// The steps before the command stay below it: the Load, then the typing.
void TarvikUndoTest::undoesEachTextReplacingCommand()
{
    QFETCH(UndoStep, command);
    checkUndoOfSteps({[this] { loadFirstText(); }, [this] { typeAtEnd(QStringLiteral("PS")); }, command});
}

void TarvikUndoTest::refusedCommandAddsNoStep()
{
    loadFirstText();
    const QString loaded = state();
    typeAtEnd(QStringLiteral("\xFA"));
    respondWith("9", "cmdCipher"); // code 250 + 9 has no character
    QVERIFY(!m_window->statusBar()->currentMessage().isEmpty());
    UndoKeys::undo(textBox());
    QCOMPARE(state(), loaded);
}

QTEST_MAIN(TarvikUndoTest)
#include "tst_TarvikUndo.moc"
