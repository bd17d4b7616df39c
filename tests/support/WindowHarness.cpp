// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowHarness.h"

#include "ProgramNames.h"

#include "frmLensor.h"
#include "frmPuzzle.h"
#include "frmTarvik.h"
#include "frmTool3.h"
#include "frmVexlore.h"

namespace {

// Maps a program's name, matched with case, to a new window that is not yet shown. Each window
// type gets just the seams its constructor takes.
std::unique_ptr<QMainWindow> openWindow(const QString& program, WindowSeams& seams)
{
    if (program == QLatin1String("vexlab"))
        return std::make_unique<frmVexlore>(seams.dialogs, seams.printer);
    if (program == QLatin1String("Tarvik"))
        return std::make_unique<frmTarvik>(seams.dialogs, seams.printer);
    if (program == QLatin1String("puzzle"))
        return std::make_unique<frmPuzzle>(seams.random, seams.dialogs);
    if (program == QLatin1String("Lensor"))
        return std::make_unique<frmLensor>(seams.dialogs);
    if (program == QLatin1String("Mendrel"))
        return std::make_unique<frmTool3>(seams.dialogs);
    // qFatal does not return, so this path needs no window to give back.
    qFatal("There is no program named %s", qPrintable(program));
}

}

QStringList WindowHarness::programs()
{
    return programNames();
}

// The seams member is declared before m_window, so it is already built when openWindow passes its
// parts on, and it is destroyed after the window. Changing that order would leave the window with
// seams that do not exist yet.
WindowHarness::WindowHarness(const QString& program, Shown shown)
    : m_program(program), m_window(openWindow(program, seams))
{
    if (shown == Shown::Maximized)
        m_window->showMaximized();
    else
        m_window->show();
}

bool WindowHarness::activate() const
{
    m_window->activateWindow();
    // Activation is only a request to the window system, so the result is known only after
    // waiting.
    return QTest::qWaitForWindowActive(m_window.get(), desktopWaitMs);
}

void WindowHarness::click(const QString& buttonName) const
{
    // A missing button ends the test program inside control, so the click does not receive null.
    QTest::mouseClick(control<QPushButton>(buttonName), Qt::LeftButton);
}

void WindowHarness::missingControl(const char* type, const QString& name)
{
    qFatal("The window has no %s named %s", type, qPrintable(name));
}

QString WindowHarness::textBoxName() const
{
    return m_program == QLatin1String("vexlab") ? QStringLiteral("rtfMessage") : QStringLiteral("txtText");
}
