// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextUndoTest.h"
#include "frmPuzzle.h"

#include <QTest>

namespace {

enum class Step { Type, DeleteAll, CipherText, EraseText, Load, ImportText };

}

Q_DECLARE_METATYPE(QList<Step>)

// Every command that replaces the text is one step of the text box's own
// undo, and the ready flag of Cipher Text goes back and forth with the text.
class PuzzleUndoTest : public TextUndoTest<frmPuzzle, Step> {
    Q_OBJECT

public:
    PuzzleUndoTest() : TextUndoTest(QStringLiteral("puzzle")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();

private:
    QString state() const override;
    void run(Step step) override;
};

QString PuzzleUndoTest::state() const
{
    return QStringLiteral("box %1 | model %2 | ready %3")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->puzzle().text().toHex(' ')))
        .arg(m_window->puzzle().ready());
}

void PuzzleUndoTest::run(Step step)
{
    switch (step) {
    case Step::Type:
        typeAtEnd(QStringLiteral("Meet me"));
        break;
    case Step::DeleteAll:
        textBox()->selectAll();
        QTest::keyClick(textBox(), Qt::Key_Backspace);
        break;
    case Step::CipherText:
        click("cmdCipher");
        break;
    case Step::EraseText:
        click("cmdErase");
        break;
    case Step::Load:
        loadRecord("puzzle.txt", TextRecord{"at the park.\r\n"});
        break;
    case Step::ImportText:
        importText("by the river");
        break;
    }
}

void PuzzleUndoTest::undoesEachTextReplacingCommand_data()
{
    using enum Step;
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("Cipher Text") << QList{Type, CipherText};
    QTest::newRow("Cipher Text on an empty box: the flag alone") << QList{Type, DeleteAll, CipherText};
    QTest::newRow("Erase Text after Cipher Text") << QList{Load, CipherText, EraseText};
    QTest::newRow("Erase Text of an empty box after Cipher Text") << QList{CipherText, EraseText};
    QTest::newRow("Load after Cipher Text keeps the flag") << QList{Type, CipherText, Load};
    QTest::newRow("Import Text") << QList{Type, ImportText};
    QTest::newRow("Cipher Text of a loaded text") << QList{Load, Type, CipherText};
}

void PuzzleUndoTest::undoesEachTextReplacingCommand()
{
    QFETCH(QList<Step>, steps);
    checkUndoOfSteps(steps);
}

QTEST_MAIN(PuzzleUndoTest)
#include "tst_PuzzleUndo.moc"
