// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CounterLabel.h"

#include <QPainter>

namespace {

// Draws a counter's marks under the label's text, within the width that place reserves for its
// slot; setMarks and setRowFont both settle the font through showFont, so that the lock's bold
// survives a new row font.
const QColor kUnsureBackground(0xff, 0xc8, 0x57);
const QColor kLockBorder(0x1f, 0x4e, 0x99);
constexpr int kLockBorderWidth = 2;

}

CounterLabel::CounterLabel(QWidget* parent) : QLabel(parent), m_rowFont(font())
{
}

void CounterLabel::place(const QRect& geometry, int ownWidth)
{
    m_ownWidth = ownWidth;
    setGeometry(geometry);
    // A label 60 wide with an own width of 20 gets a right margin of 40, which holds the text in
    // the left 20.
    setContentsMargins(0, 0, geometry.width() - ownWidth, 0);
    update();
}

void CounterLabel::setRowFont(const QFont& font)
{
    m_rowFont = font;
    showFont();
}

void CounterLabel::setMarks(bool unsure, bool locked)
{
    if (unsure == m_unsure && locked == m_locked)
        return;
    m_unsure = unsure;
    m_locked = locked;
    showFont();
    update();
}

void CounterLabel::showFont()
{
    QFont shown = m_rowFont;
    shown.setBold(m_locked);
    setFont(shown);
}

void CounterLabel::paintEvent(QPaintEvent* event)
{
    const QRect own(0, 0, m_ownWidth > 0 ? m_ownWidth : width(), height());
    QPainter painter(this);
    if (m_unsure)
        painter.fillRect(own, kUnsureBackground);
    if (m_locked) {
        const int inset = kLockBorderWidth / 2;
        painter.setPen(QPen(kLockBorder, kLockBorderWidth));
        painter.drawRect(own.adjusted(inset, inset, -inset, -inset));
    }
    // QLabel paints on the same widget next, so this painter must end first.
    painter.end();
    QLabel::paintEvent(event);
}
