// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QMainWindow;
class QMenu;

// The window's menu of that object name ("mnuFile"), or a new one of that
// title ("&File") at the end of its menu bar: the shared menus add their
// entries to the menu the window has, or make it.
QMenu* windowMenu(QMainWindow* window, const QString& name, const QString& title);
