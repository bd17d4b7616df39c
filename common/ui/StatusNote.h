// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QMainWindow;

// A short note in the window's status bar: why a command changed nothing.
void showStatusNote(QMainWindow* window, const QString& note);

// The same, as a callback for the shared commands that know no window.
std::function<void(const QString&)> statusNotesOf(QMainWindow* window);
