// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

// A menu entry that opens a dialog runs its command from the event loop, once
// the trigger has returned. A test runs such commands before it looks on.
inline void runQueuedCommands()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Chooses a menu entry and runs its command, whether it runs at once or from
// the event loop.
inline void chooseEntry(QAction* entry)
{
    entry->trigger();
    runQueuedCommands();
}
