// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteTextEdit.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "UndoWalk.h"
#include "WindowTest.h"

#include <QAction>
#include <QStatusBar>

// The base of a test that takes back, with the keys of the text box
// "txtText", each command of one program that replaces the text. The test
// names its steps (`Step`, a command or an edit) and runs them; it gives the
// program's whole state as a string that names each part: the text in the
// box and in the model, and whatever the program sets together with it.
template <typename Window, typename Step>
class TextUndoTest : public WindowTest<Window> {
protected:
    using WindowTest<Window>::WindowTest;

    virtual QString state() const = 0;
    virtual void run(Step step) = 0;

    // Runs the steps, each of which must change the state, then checks that
    // the undo keys take the last one back and forth, walk back through every
    // step to the start and forward again to the end.
    void checkUndoOfSteps(const QList<Step>& steps)
    {
        UndoWalk walk(textBox(), [this] { return state(); },
                      [this] { return this->m_window->statusBar()->currentMessage(); });
        for (Step step : steps) {
            walk.step([this, step] { run(step); });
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
        this->template control<QAction>(QStringLiteral("mnuImportText"))->trigger();
    }
};
