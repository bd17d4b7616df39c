// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "TextUndoTest.h"
#include "frmTool3.h"

#include <QTest>

// Plus, Minus, Load File and Import Text are each one step of the text box's
// own undo, and the character shown beside the buttons goes back and forth
// with the text.
class MendrelUndoTest : public TextUndoTest<frmTool3> {
    Q_OBJECT

public:
    MendrelUndoTest() : TextUndoTest(QStringLiteral("Mendrel")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();

private:
    QString state() const override;
};

// The box, the model and both copies of the nudged character go into one string, so that a
// difference in any of them shows in a single comparison. Hex keeps control characters and the two
// bytes of a line break readable in a failure message.
QString MendrelUndoTest::state() const
{
    return QStringLiteral("box %1 | model %2 | txtchar %3 | nudged %4")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->corrector().text().toHex(' ')),
             QString::fromLatin1(control<ByteLineEdit>("txtchar")->bytes().toHex(' ')),
             QString::fromLatin1(m_window->corrector().nudgedCharacter().toHex(' ')));
}

void MendrelUndoTest::undoesEachTextReplacingCommand_data()
{
    // The steps are only stored in the rows here and run later, so each finds its widgets at the
    // time it runs.
    const UndoStep type = [this] { typeAtEnd(QStringLiteral("Vex")); };
    const UndoStep typeLineBreak = [this] {
        textBox()->moveCursor(QTextCursor::End);
        QTest::keyClick(textBox(), Qt::Key_Return);
    };
    const UndoStep plus = [this] { click("cmdPlus"); };
    const UndoStep minus = [this] { click("cmdMinus"); };
    // The record ends in CR LF, so that a Minus after it has a line break to work on: LF, 0x0A,
    // becomes TAB, 0x09.
    const UndoStep load = [this] { loadRecord("typed.txt", TextRecord{"Kq#\x85\r\n"}); };
    const UndoStep importPlain = [this] { importText("by the river"); };

    QTest::addColumn<UndoSteps>("steps");
    QTest::newRow("Plus") << UndoSteps{type, plus};
    QTest::newRow("Minus") << UndoSteps{type, minus};
    QTest::newRow("Plus three times, each a step") << UndoSteps{type, plus, plus, plus};
    // Vex becomes Vey, then VeyVex, then VeyVew: the Minus must not go back to the character that
    // Plus changed.
    QTest::newRow("Minus of a typed character after Plus") << UndoSteps{type, plus, type, minus};
    QTest::newRow("Plus on a line break") << UndoSteps{type, typeLineBreak, plus};
    // The y from Plus stays in txtchar after the load, so undoing the load must leave it there
    // too.
    QTest::newRow("Load File keeps the character shown") << UndoSteps{type, plus, load};
    QTest::newRow("Minus of a loaded line break") << UndoSteps{load, minus};
    QTest::newRow("Import Text") << UndoSteps{type, importPlain};
}

void MendrelUndoTest::undoesEachTextReplacingCommand()
{
    QFETCH(UndoSteps, steps);
    checkUndoOfSteps(steps);
}

QTEST_MAIN(MendrelUndoTest)
#include "tst_MendrelUndo.moc"
