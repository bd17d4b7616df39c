// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CodeLabelNames.h"
#include "TextUndoTest.h"
#include "frmLensor.h"

#include <QLabel>
#include <QTest>

// Every command that replaces the text is one step of the text box's own
// undo, and the codes, the values and the histogram shown with the text go
// back and forth with it.
class LensorUndoTest : public TextUndoTest<frmLensor> {
    Q_OBJECT

public:
    LensorUndoTest() : TextUndoTest(QStringLiteral("Lensor")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();

private:
    QString label(const QString& name) const { return control<QLabel>(name)->text(); }
    QString state() const override;
};

// Puts what a command can change into one string, so that two moments compare as plain text and a
// mismatch shows which part differs. The box and the reducer's own text are listed separately, to
// catch an undo that restores one and not the other.
QString LensorUndoTest::state() const
{
    QStringList codes;
    for (const QString& name : codeLabelNames())
        codes << label(name);
    QStringList histogram;
    const QList<qsizetype>& counts = m_window->reducer().histogram();
    for (qsizetype code = 0; code < counts.size(); ++code) {
        // Codes that do not occur are left out, so an empty histogram and one of 256 zeros read
        // the same here.
        if (counts[code] > 0)
            histogram << QStringLiteral("%1:%2").arg(code).arg(counts[code]);
    }
    // Hex keeps line breaks, blanks and high codes apart in the output.
    return QStringLiteral("box %1 | model %2 | lblLen %3 | lblAdv %4 | codes %5 | histogram %6")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->reducer().text().toHex(' ')), label("lblLen"), label("lblAdv"),
             codes.join(','), histogram.join(' '));
}

void LensorUndoTest::undoesEachTextReplacingCommand_data()
{
    const UndoStep type = [this] { typeAtEnd(QStringLiteral("Meet me")); };
    // Code 107 is 9 above 98 and 34 characters are enough for the 32 needed, so Reduce Cipher
    // turns each "k" into "b".
    const UndoStep typeHighCodes = [this] { typeAtEnd(QString(34, u'k')); };
    // Mean 104: lowered by 6.
    const UndoStep load = [this] { loadRecord("text.txt", TextRecord{QByteArray(32, 'h') + "\r\nend"}); };
    // Mean 32: no need to alter.
    const UndoStep loadLowCodes = [this] { loadRecord("text.txt", TextRecord{QByteArray(32, ' ') + "x"}); };
    const UndoStep importPlain = [this] { importText("by the river"); };
    const UndoStep reduce = [this] { click("cmdReducer"); };
    const UndoStep clear = [this] { click("cmdClear"); };

    QTest::addColumn<UndoSteps>("steps");
    QTest::newRow("Load") << UndoSteps{type, load};
    QTest::newRow("Import Text") << UndoSteps{type, importPlain};
    QTest::newRow("Reduce Cipher") << UndoSteps{load, reduce};
    QTest::newRow("Reduce Cipher of typed text") << UndoSteps{typeHighCodes, reduce};
    // 32 blanks give -66, so the text stays as loaded while the code labels and lblAdv are filled.
    QTest::newRow("Reduce Cipher with no need: the figures alone") << UndoSteps{loadLowCodes, reduce};
    // The first press lowers "h" (104) by 6 to "b" (98). The second finds 0 and leaves the text,
    // but the labels go from 104 to 98 and lblAdv from 6 to 0.
    QTest::newRow("second Reduce Cipher: the lowered codes alone") << UndoSteps{load, reduce, reduce};
    QTest::newRow("Clear Screen after Reduce Cipher") << UndoSteps{load, reduce, clear};
    QTest::newRow("Load after Reduce Cipher") << UndoSteps{load, reduce, loadLowCodes};
}

void LensorUndoTest::undoesEachTextReplacingCommand()
{
    QFETCH(UndoSteps, steps);
    checkUndoOfSteps(steps);
}

QTEST_MAIN(LensorUndoTest)
#include "tst_LensorUndo.moc"
