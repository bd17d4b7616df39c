// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowTestBase.h"

#include <QPushButton>
#include <QTest>

// The base of a test class whose every test function gets a fresh window of
// one program. The members name the harness's seams and window.
template <typename Window>
class WindowTest : public WindowTestBase {
protected:
    explicit WindowTest(const QString& program, Opened opened = Opened::Shown) : WindowTestBase(program, opened) { }

    void openWindow() override
    {
        WindowTestBase::openWindow();
        m_dialogs = &harness().seams.dialogs;
        m_printer = &harness().seams.printer;
        m_folder = &harness().seams.folder;
        m_window = &harness().windowAs<Window>();
    }

    // The window's control of that type and name (WindowHarness::control).
    template <typename Control>
    Control* control(const QString& name) const
    {
        return harness().template control<Control>(name);
    }
    // The same in another window, such as one the main window opened.
    template <typename Control>
    static Control* control(QObject* parent, const QString& name)
    {
        return WindowHarness::requireControl<Control>(parent, name);
    }
    void click(const QString& buttonName) { harness().click(buttonName); }

    ScriptedDialogs* m_dialogs = nullptr;
    RecordingPrinter* m_printer = nullptr;
    TempFolder* m_folder = nullptr;
    Window* m_window = nullptr;
};
