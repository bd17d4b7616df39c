// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "UndoKeys.h"
#include "WindowTest.h"
#include "frmTool3.h"

#include <QAction>
#include <QTest>

namespace {

enum class Step { Type, TypeLineBreak, Plus, Minus, Load, ImportText };

}

Q_DECLARE_METATYPE(QList<Step>)

// Plus, Minus, Load File and Import Text are each one step of the text box's
// own undo, and the character shown beside the buttons goes back and forth
// with the text.
class MendrelUndoTest : public WindowTest<frmTool3> {
    Q_OBJECT

public:
    MendrelUndoTest() : WindowTest(QStringLiteral("Mendrel")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();

private:
    ByteTextEdit* textBox() const { return control<ByteTextEdit>("txtText"); }
    QString state() const;
    void run(Step step);
};

QString MendrelUndoTest::state() const
{
    return QStringLiteral("box %1 | model %2 | txtchar %3 | nudged %4")
        .arg(QString::fromLatin1(textBox()->bytes().toHex(' ')),
             QString::fromLatin1(m_window->corrector().text().toHex(' ')),
             QString::fromLatin1(control<ByteLineEdit>("txtchar")->bytes().toHex(' ')),
             QString::fromLatin1(m_window->corrector().nudgedCharacter().toHex(' ')));
}

void MendrelUndoTest::run(Step step)
{
    switch (step) {
    case Step::Type:
        textBox()->moveCursor(QTextCursor::End);
        QTest::keyClicks(textBox(), QStringLiteral("Vex"));
        break;
    case Step::TypeLineBreak:
        textBox()->moveCursor(QTextCursor::End);
        QTest::keyClick(textBox(), Qt::Key_Return);
        break;
    case Step::Plus:
        click("cmdPlus");
        break;
    case Step::Minus:
        click("cmdMinus");
        break;
    case Step::Load:
        m_dialogs->fileAnswers = {m_folder->write("typed.txt", Records::encode(TextRecord{"Kq#\x85\r\n"}))};
        click("cmdLoad");
        break;
    case Step::ImportText:
        m_dialogs->fileAnswers = {m_folder->write("plain.txt", "by the river")};
        m_window->findChild<QAction*>("mnuImportText")->trigger();
        break;
    }
}

void MendrelUndoTest::undoesEachTextReplacingCommand_data()
{
    using enum Step;
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("Plus") << QList{Type, Plus};
    QTest::newRow("Minus") << QList{Type, Minus};
    QTest::newRow("Plus three times, each a step") << QList{Type, Plus, Plus, Plus};
    QTest::newRow("Minus of a typed character after Plus") << QList{Type, Plus, Type, Minus};
    QTest::newRow("Plus on a line break") << QList{Type, TypeLineBreak, Plus};
    QTest::newRow("Load File keeps the character shown") << QList{Type, Plus, Load};
    QTest::newRow("Minus of a loaded line break") << QList{Load, Minus};
    QTest::newRow("Import Text") << QList{Type, ImportText};
}

void MendrelUndoTest::undoesEachTextReplacingCommand()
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

QTEST_MAIN(MendrelUndoTest)
#include "tst_MendrelUndo.moc"
