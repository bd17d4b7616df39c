// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kGapBelowArea = 8;
constexpr int kLeastBorder = 6;

// The frame of a window is known only once it is shown; the owner's title
// bar is the same window manager's. A maximised owner has no side borders,
// so some room is kept for the window's.
QMargins expectedFrame(const QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : &window;
    const QRect outside = owner->frameGeometry();
    const QRect inside = owner->geometry();
    return QMargins(std::max(kLeastBorder, inside.left() - outside.left()),
                    std::max(kLeastBorder, inside.top() - outside.top()),
                    std::max(kLeastBorder, outside.right() - inside.right()),
                    std::max(kLeastBorder, outside.bottom() - inside.bottom()));
}

}

void placeWindowBelow(QWidget& window, const QSize& usualSize, const QRect& area)
{
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    const QRect available = (screen ? screen : window.screen())->availableGeometry();
    const QMargins frame = expectedFrame(window);

    const QSize least = window.minimumSizeHint().grownBy(frame).boundedTo(available.size());
    const QSize wanted = usualSize.grownBy(frame).boundedTo(available.size()).expandedTo(least);
    const int roomBelow = available.bottom() - area.bottom() - kGapBelowArea;
    const QSize size(wanted.width(), std::clamp(roomBelow, least.height(), wanted.height()));

    const int lowestTop = available.bottom() + 1 - size.height();
    const int top = std::max(available.top(), std::min(area.bottom() + 1 + kGapBelowArea, lowestTop));
    const int rightmostLeft = available.right() + 1 - size.width();
    const int left = std::clamp(area.center().x() - size.width() / 2, available.left(), rightmostLeft);

    window.resize(size.shrunkBy(frame));
    window.move(left, top);
}
