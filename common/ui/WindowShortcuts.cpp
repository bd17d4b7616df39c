// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

// Compares the pressed key combination with the shortcuts of the actions found under the box's
// top-level window, and stops at the first enabled match.
bool isWindowShortcut(const QWidget* box, const QKeyEvent& key)
{
    // Shift alone does not pass this test, so ordinary typing returns before the search through
    // the window's actions.
    if (!(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* action : box->window()->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcutContext() != Qt::WidgetShortcut
            && action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}
