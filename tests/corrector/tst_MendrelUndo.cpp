// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "TextUndoTest.h"
#include "frmTool3.h"

#include <QTest>

namespace {

enum class Step { Type, TypeLineBreak, Plus, Minus, Load, ImportText };

}

Q_DECLARE_METATYPE(QList<Step>)

// Plus, Minus, Load File and Import Text are each one step of the text box's
// own undo, and the character shown beside the buttons goes back and forth
// with the text.
class MendrelUndoTest : public TextUndoTest<frmTool3, Step> {
    Q_OBJECT

public:
    MendrelUndoTest() : TextUndoTest(QStringLiteral("Mendrel")) { }

private slots:
    void undoesEachTextReplacingCommand_data();
    void undoesEachTextReplacingCommand();

private:
    QString state() const override;
    void run(Step step) override;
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
        typeAtEnd(QStringLiteral("Vex"));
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
        loadRecord("typed.txt", TextRecord{"Kq#\x85\r\n"});
        break;
    case Step::ImportText:
        importText("by the river");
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
    checkUndoOfSteps(steps);
}

QTEST_MAIN(MendrelUndoTest)
#include "tst_MendrelUndo.moc"
