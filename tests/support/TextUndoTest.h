// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteTextEdit.h"
#include "QueuedCommands.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "UndoWalk.h"
#include "WindowTest.h"

#include <QAction>
#include <QStatusBar>
#include <functional>

// A command or an edit, as a row of a test table names it.
using UndoStep = std::function<void()>;
using UndoSteps = QList<UndoStep>;
Q_DECLARE_METATYPE(UndoStep)
Q_DECLARE_METATYPE(UndoSteps)

// The base of a test that takes back, with the keys of the text box
// "txtText", each command of one program that replaces the text. The test
// gives the steps, and the program's whole state as a string that names each
// part: the text in the box and in the model, and whatever the program sets
// together with it.
template <typename Window>
class TextUndoTest : public WindowTest<Window> {
protected:
    using WindowTest<Window>::WindowTest;

    virtual QString state() const = 0;

    // Runs the steps, each of which must change the state, then checks that
    // the undo keys take the last one back and forth, walk back through every
    // step to the start and forward again to the end.
    void checkUndoOfSteps(const UndoSteps& steps)
    {
        UndoWalk walk(textBox(), [this] { return state(); },
                      [this] { return this->m_window->statusBar()->currentMessage(); });
        for (const UndoStep& step : steps) {
            walk.step(step);
            if (QTest::currentTestFailed())
                return;
        }
        walk.checkAll();
    }

    ByteTextEdit* textBox() const { return this->template control<ByteTextEdit>(QStringLiteral("txtText")); }

    // Key presses that type the text, each character as it is, at the end of the box.
    void typeAtEnd(const QString& text)
    {
        textBox()->moveCursor(QTextCursor::End);
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, textBox(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    template <typename Record>
    void loadRecord(const QString& fileName, const Record& record)
    {
        this->m_dialogs->fileAnswers = {this->m_folder->write(fileName, Records::encode(record))};
        this->click(QStringLiteral("cmdLoad"));
    }

    void importText(const QByteArray& plain)
    {
        this->m_dialogs->fileAnswers = {this->m_folder->write(QStringLiteral("plain.txt"), plain)};
        chooseEntry(this->template control<QAction>(QStringLiteral("mnuImportText")));
    }
};
