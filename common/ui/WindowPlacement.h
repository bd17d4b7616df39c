// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QRect;
class QSize;
class QWidget;

// Places a window that stays open beside its owner between two areas of the
// owner that the user goes on using (global coordinates; an empty area
// counts as the screen's edge): under `above` and over `below`, at its usual
// size where the room allows, never below its least size, centred under
// `above` and within the screen. Where the room between them is lower than
// the window's least height, the window keeps clear of `below` and covers
// the lower part of `above` as little as it can; only a screen too low for
// that leaves `below` partly covered.
void placeWindowBetween(QWidget& window, const QSize& usualSize, const QRect& above, const QRect& below);
