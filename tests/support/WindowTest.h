// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowHarness.h"

#include <QObject>
#include <QPushButton>
#include <QTest>
#include <memory>

// The base of a test class whose every test function gets a fresh window of
// one program: the class's init() calls openWindow() and its cleanup()
// closeWindow(). The members name the harness's seams and window.
template <typename Window>
class WindowTest : public QObject {
protected:
    explicit WindowTest(const QString& program) : m_program(program) { }

    void openWindow()
    {
        m_harness = std::make_unique<WindowHarness>(m_program);
        m_dialogs = &m_harness->seams.dialogs;
        m_printer = &m_harness->seams.printer;
        m_folder = &m_harness->seams.folder;
        m_window = &m_harness->windowAs<Window>();
    }
    void closeWindow() { m_harness.reset(); }

    // The window's control of that type and name; a missing one stops the
    // test program there and then.
    template <typename Control>
    Control* control(const QString& name) const
    {
        Control* found = m_window->template findChild<Control*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void click(const QString& buttonName) { QTest::mouseClick(control<QPushButton>(buttonName), Qt::LeftButton); }

    ScriptedDialogs* m_dialogs = nullptr;
    RecordingPrinter* m_printer = nullptr;
    TempFolder* m_folder = nullptr;
    Window* m_window = nullptr;

private:
    QString m_program;
    std::unique_ptr<WindowHarness> m_harness;
};
