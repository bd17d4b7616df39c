// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QRect;
class QSize;
class QWidget;

// Places a tool window below an area of the screen (in global coordinates)
// that the user keeps in sight while using it, centred under it and within
// the screen, at its usual size where the room below allows; only where the
// screen is too low for the window's least height does it cover the area,
// and then as little as it can. Call it before the window is shown.
void placeWindowBelow(QWidget& window, const QSize& usualSize, const QRect& area);
