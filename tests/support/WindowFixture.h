// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteTextEdit.h"
#include "WindowHarness.h"

#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// A fresh window of one program for one test function, made where a test
// declares it: the harness with its seams and window named, and the lookups
// that the text programs' window tests share.
template <typename Window>
struct WindowFixture {
    explicit WindowFixture(const QString& program) : harness(program) { }

    WindowHarness harness;
    ScriptedDialogs& dialogs = harness.seams.dialogs;
    const TempFolder& folder = harness.seams.folder;
    Window& window = harness.windowAs<Window>();

    QPushButton* button(const char* name) const
    {
        return window.template findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Clicks the button of that name; a missing one fails the running test.
    void click(const char* name)
    {
        QPushButton* target = button(name);
        QVERIFY2(target, name);
        QTest::mouseClick(target, Qt::LeftButton);
    }
    ByteTextEdit* text() const { return window.template findChild<ByteTextEdit*>(QStringLiteral("txtText")); }
    QString statusNote() const { return window.statusBar()->currentMessage(); }
};
