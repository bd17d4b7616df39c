// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QWidget;

// Whether a key is the shortcut of an enabled menu entry of the window that
// holds `box`. A box that would take such a key for editing leaves it to
// the entry, so every menu shortcut works wherever the focus is.
bool isWindowShortcut(const QWidget* box, const QKeyEvent& key);
