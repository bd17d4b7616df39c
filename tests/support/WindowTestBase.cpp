// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTestBase.h"

#include <QTest>

// Holds one WindowHarness for each test and builds it in one of two ways. The constructor just
// stores the choice, so there is no window, and harness() must not be called, before openWindow()
// has run.
WindowTestBase::WindowTestBase(const QString& program, Opened opened) : m_program(program), m_opened(opened) { }

WindowTestBase::~WindowTestBase() = default;

void WindowTestBase::openWindow()
{
    if (m_opened == Opened::Shown) {
        m_harness = std::make_unique<WindowHarness>(m_program);
        return;
    }
    m_harness = std::make_unique<WindowHarness>(m_program, WindowHarness::Shown::Maximized);
    QVERIFY2(m_harness->activate(), "the window did not become active");
}

void WindowTestBase::closeWindow()
{
    m_harness.reset();
}
