// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowMenu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// Finds the menu by object name among the window's descendants, and names a new one so that the
// next call finds it.
QMenu* windowMenu(QMainWindow* window, const QString& name, const QString& title)
{
    if (auto* menu = window->findChild<QMenu*>(name))
        return menu;
    auto* menu = window->menuBar()->addMenu(title);
    menu->setObjectName(name);
    return menu;
}
