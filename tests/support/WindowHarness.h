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
    template <typename Control>
    Control* find(const QString& name) const
    {
        return m_window->findChild<Control*>(name);
    }

private:
    QString m_program;
    std::unique_ptr<QMainWindow> m_window;
};

// Declares `variable`, the control of the harness's window of that type and
// name, or fails the running test there and then when there is none.
#define FIND_CONTROL(variable, Type, harness, name) \
    Type* const variable = (harness).find<Type>(name); \
    QVERIFY2(variable, qPrintable(QStringLiteral("The window has no " #Type " named %1").arg(QString(name))))

// Clicks the harness window's button of that name, or fails the running test.
#define CLICK_BUTTON(harness, name) \
    do { \
        FIND_CONTROL(button_, QPushButton, harness, name); \
        QTest::mouseClick(button_, Qt::LeftButton); \
    } while (false)
