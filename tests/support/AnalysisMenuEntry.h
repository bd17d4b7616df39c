// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnalysisController.h"
#include "QueuedCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The workbench's Analysis menu as the user meets it: an entry's search runs
// off the window's thread, and its answer shows once it has ended.
namespace AnalysisMenuEntry {

// Long enough for the longest search of the tests on a busy machine.
constexpr int kSearchWaitMs = 120000;

// The entry of the window's Analysis menu with that text; null when there is none.
inline QAction* find(QMainWindow& window, const QString& text)
{
    for (QAction* menuAction : window.menuBar()->actions()) {
        if (menuAction->text() != QStringLiteral("&Analysis") || !menuAction->menu())
            continue;
        for (QAction* action : menuAction->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

// Waits until no search of the window's Analysis menu runs; false when one
// still runs after the wait.
[[nodiscard]] inline bool waitForSearch(QMainWindow& window)
{
    const auto* analysis = window.findChild<AnalysisController*>();
    return analysis && QTest::qWaitFor([analysis] { return !analysis->searching(); }, kSearchWaitMs);
}

// Triggers the entry and waits until its search has ended; false when there
// is no such entry or the search does not end.
[[nodiscard]] inline bool run(QMainWindow& window, const QString& text)
{
    QAction* entry = find(window, text);
    if (!entry)
        return false;
    chooseEntry(entry);
    return waitForSearch(window);
}

}
