// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusNote.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {
// Shows notes in a main window's status bar for at most ten seconds, directly or through a
// callback.
constexpr int kNoteMilliseconds = 10000;
}

void showStatusNote(QMainWindow* window, const QString& note)
{
    window->statusBar()->showMessage(note, kNoteMilliseconds);
}

std::function<void(const QString&)> statusNotesOf(QMainWindow* window)
{
    // The callback keeps the bare window pointer, so it must not outlive the window.
    return [window](const QString& note) { showStatusNote(window, note); };
}
