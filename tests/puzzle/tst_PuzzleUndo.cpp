// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextUndoTest.h"
#include "frmPuzzle.h"

#include <QTest>

// Every command that replaces the text is one step of the text box's own
// undo, and the ready flag of Cipher Text goes back and forth with the text.
class PuzzleUndoTest : public TextUndoTest<frmPuzzle> {
    Q_OBJECT

public:
    PuzzleUndoTest() : TextUndoTest(QStringLiteral("puzzle")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();

private:
    QString state() const override;
};

// Puts the box, the model and the ready flag into one string, so comparing two states compares all
// three. Hex shows control characters, and as it holds no % sign, the text can't be taken for a
// place marker by the second arg call.
QString PuzzleUndoTest::state() const
{
    return QStringLiteral("box %1 | model %2 | ready %3")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->puzzle().text().toHex(' ')))
        .arg(m_window->puzzle().ready());
}

void PuzzleUndoTest::undoesEachTextReplacingCommand_data()
{
    // The steps only capture the test object and look up the box when they run, not when the row
    // is made.
    const UndoStep type = [this] { typeAtEnd(QStringLiteral("Meet me")); };
    // Empties the box by a key press, as an edit; Erase Text would set the ready flag as well.
    const UndoStep deleteAll = [this] {
        textBox()->selectAll();
        QTest::keyClick(textBox(), Qt::Key_Backspace);
    };
    const UndoStep cipherText = [this] { click("cmdCipher"); };
    const UndoStep eraseText = [this] { click("cmdErase"); };
    const UndoStep load = [this] { loadRecord("puzzle.txt", TextRecord{"at the park.\r\n"}); };
    const UndoStep importPlain = [this] { importText("by the river"); };

    QTest::addColumn<UndoSteps>("steps");
    QTest::newRow("Cipher Text") << UndoSteps{type, cipherText};
    // The text is empty before and after the last step, so only the flag tells the two states
    // apart.
    QTest::newRow("Cipher Text on an empty box: the flag alone") << UndoSteps{type, deleteAll, cipherText};
    QTest::newRow("Erase Text after Cipher Text") << UndoSteps{load, cipherText, eraseText};
    QTest::newRow("Erase Text of an empty box after Cipher Text") << UndoSteps{cipherText, eraseText};
    // The loaded text replaces the enciphered one while the flag stays off.
    QTest::newRow("Load after Cipher Text keeps the flag") << UndoSteps{type, cipherText, load};
    QTest::newRow("Import Text") << UndoSteps{type, importPlain};
    QTest::newRow("Cipher Text of a loaded text") << UndoSteps{load, type, cipherText};
}

void PuzzleUndoTest::undoesEachTextReplacingCommand()
{
    QFETCH(UndoSteps, steps);
    checkUndoOfSteps(steps);
}

QTEST_MAIN(PuzzleUndoTest)
#include "tst_PuzzleUndo.moc"
