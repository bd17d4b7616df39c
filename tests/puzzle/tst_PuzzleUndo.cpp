// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "UndoKeys.h"
#include "WindowTest.h"
#include "frmPuzzle.h"

#include <QAction>
#include <QTest>

namespace {

enum class Step { Type, DeleteAll, CipherText, EraseText, Load, ImportText };

}

// Every command that replaces the text is one step of the text box's own
// undo, and the ready flag of Cipher Text goes back and forth with the text.
class PuzzleUndoTest : public WindowTest<frmPuzzle> {
    Q_OBJECT

public:
    PuzzleUndoTest() : WindowTest(QStringLiteral("puzzle")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();

private:
    ByteTextEdit* textBox() const { return control<ByteTextEdit>("txtText"); }
    QString state() const;
    void run(Step step);
};

Q_DECLARE_METATYPE(QList<Step>)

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
        textBox()->moveCursor(QTextCursor::End);
        QTest::keyClicks(textBox(), QStringLiteral("Meet me"));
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
        m_dialogs->fileAnswers = {m_folder->write("puzzle.txt", Records::encode(TextRecord{"at the park.\r\n"}))};
        click("cmdLoad");
        break;
    case Step::ImportText:
        m_dialogs->fileAnswers = {m_folder->write("plain.txt", "by the river")};
        m_window->findChild<QAction*>("mnuImportText")->trigger();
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
    QStringList states{state()};
    for (Step step : steps) {
        run(step);
        QVERIFY2(state() != states.last(), qPrintable(QStringLiteral("step %1 changed nothing").arg(states.size())));
        states << state();
    }
    UndoKeys::checkWalkBackAndForth(textBox(), [this] { return state(); }, states);
}

QTEST_MAIN(PuzzleUndoTest)
#include "tst_PuzzleUndo.moc"
