// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QObject>

// Connects a menu entry whose command opens a modal dialog: the command runs
// from the event loop, once the call that triggered the entry has returned.
// A screen reader or a test tool that chooses the entry over the
// accessibility bus gets its answer at once, as it does from a button,
// instead of when the dialog closes (the bus gives up long before).
template <typename Command>
QMetaObject::Connection connectDialogEntry(QAction* entry, QObject* context, Command command)
{
    return QObject::connect(entry, &QAction::triggered, context, std::move(command), Qt::QueuedConnection);
}
