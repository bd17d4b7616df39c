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

    // The window's control of that type and name (WindowHarness::control).
    template <typename Control>
    Control* control(const QString& name) const
    {
        return harness.control<Control>(name);
    }
    QPushButton* button(const char* name) const { return control<QPushButton>(QString::fromLatin1(name)); }
    void click(const char* name) const { harness.click(QString::fromLatin1(name)); }
    ByteTextEdit* text() const { return control<ByteTextEdit>(QStringLiteral("txtText")); }
    QString statusNote() const { return window.statusBar()->currentMessage(); }
};
