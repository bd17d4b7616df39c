// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTestBase.h"

WindowTestBase::WindowTestBase(const QString& program) : m_program(program) { }

WindowTestBase::~WindowTestBase() = default;

void WindowTestBase::openWindow()
{
    m_harness = std::make_unique<WindowHarness>(m_program);
}

void WindowTestBase::closeWindow()
{
    m_harness.reset();
}
