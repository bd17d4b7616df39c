// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowHarness.h"

#include <QObject>
#include <memory>

// What every window test class shares: before each test function Qt Test
// calls init(), which opens a fresh window of the program, and after it
// cleanup(), which closes it.
class WindowTestBase : public QObject {
    Q_OBJECT

public:
    // The window shown at its normal size, or as on a desktop, maximised and
    // the active window, for tests of the focus and of keys sent to it.
    enum class Opened { Shown, MaximizedAndActive };

protected:
    explicit WindowTestBase(const QString& program, Opened opened = Opened::Shown);
    ~WindowTestBase() override;

    virtual void openWindow();
    void closeWindow();
    WindowHarness& harness() const { return *m_harness; }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

private:
    QString m_program;
    Opened m_opened;
    std::unique_ptr<WindowHarness> m_harness;
};
