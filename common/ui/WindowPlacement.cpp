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

constexpr int kGapToArea = 8;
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

void placeWindowBetween(QWidget& window, const QSize& usualSize, const QRect& above, const QRect& below)
{
    const QRect anchor = above.isEmpty() ? below : above;
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    const QRect available = (screen ? screen : window.screen())->availableGeometry();
    const QMargins frame = expectedFrame(window);

    const QSize least = window.minimumSizeHint().grownBy(frame).boundedTo(available.size());
    const QSize wanted = usualSize.grownBy(frame).boundedTo(available.size()).expandedTo(least);
    const int roomTop = above.isEmpty() ? available.top() : above.bottom() + 1 + kGapToArea;
    const int roomEnd = below.isEmpty() ? available.bottom() + 1 : below.top() - kGapToArea;
    const QSize size(wanted.width(), std::clamp(roomEnd - roomTop, least.height(), wanted.height()));

    const int lowestTop = available.bottom() + 1 - size.height();
    const int top = std::clamp(std::min(roomTop, roomEnd - size.height()), available.top(), lowestTop);
    const int rightmostLeft = available.right() + 1 - size.width();
    const int left = std::clamp(anchor.center().x() - size.width() / 2, available.left(), rightmostLeft);

    window.resize(size.shrunkBy(frame));
    window.move(left, top);
}
