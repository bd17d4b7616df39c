// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSeams.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <memory>

// One program's main window, made and shown with seams of its own and
// closed with the harness. The seams outlive the window that refers to them.
class WindowHarness {
public:
    // Every program listed in programs.txt, by the name it is started with.
    static QStringList programs();

    // Shown as the programs show it, or at its normal size for tests that
    // lay it out themselves.
    enum class Shown { Normal, Maximized };
    explicit WindowHarness(const QString& program, Shown shown = Shown::Normal);

    // How long a test waits for the display and the window manager (focus,
    // frames, popups), which on a busy machine may take many seconds.
    static constexpr int desktopWaitMs = 30000;

    WindowSeams seams;

    QMainWindow& window() const { return *m_window; }
    template <typename Window>
    Window& windowAs() const
    {
        return *qobject_cast<Window*>(m_window.get());
    }
    // The program's text box: "rtfMessage" in the workbench, "txtText" elsewhere.
    QString textBoxName() const;
    // Makes the window the active one, which shortcuts and the focus go to,
    // and waits until it is; false when it does not become active.
    [[nodiscard]] bool activate() const;
    // The window's control of that type and name, or null: for a test that
    // checks whether there is one.
    template <typename Control>
    Control* find(const QString& name) const
    {
        return m_window->findChild<Control*>(name);
    }
    // The window's control of that type and name, which the test needs.
    template <typename Control>
    Control* control(const QString& name) const
    {
        return requireControl<Control>(m_window.get(), name);
    }
    // The same in another window, such as one the main window opened. Every
    // window fixture looks its controls up here, so a missing control stops
    // every test the same way: the test program ends there, naming the
    // control and the running test. (A helper cannot end only the running
    // test function, and one that went on would hand the test a null control.)
    template <typename Control>
    static Control* requireControl(const QObject* parent, const QString& name)
    {
        Control* found = parent->findChild<Control*>(name);
        if (!found)
            missingControl(Control::staticMetaObject.className(), name);
        return found;
    }
    // Clicks the window's button of that name.
    void click(const QString& buttonName) const;

private:
    [[noreturn]] static void missingControl(const char* type, const QString& name);

    QString m_program;
    std::unique_ptr<QMainWindow> m_window;
};
