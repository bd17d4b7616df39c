// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QWidget;

// Makes Tab visit the controls in the given order, which a window lists as
// they read on screen: left to right, top to bottom. A multi-line box in the
// chain hands Tab on instead of typing a tab character, so that no control
// behind it is out of the keyboard's reach.
void setTabChain(const QList<QWidget*>& controls);
