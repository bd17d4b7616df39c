// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScrollingPage.h"

#include <QApplication>
#include <QScreen>

ScrollingPage::ScrollingPage(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("scrollPage"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The controls inside take the focus, never the area itself.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { showFocusedControl(focused); });
}

QSize ScrollingPage::sizeHint() const
{
    return widget()->sizeHint().boundedTo(screen()->availableSize());
}

void ScrollingPage::showFocusedControl(QWidget* focused)
{
    if (focused && widget()->isAncestorOf(focused))
        ensureWidgetVisible(focused);
}
