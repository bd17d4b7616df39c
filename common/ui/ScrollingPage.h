// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>

// A window's content inside a scroll area, so that on a screen smaller than
// the content every control can still be scrolled into view. Where the
// content fits, no scroll bar shows and the content fills the window as it
// would without the area. A control that takes the focus is scrolled into
// view.
class ScrollingPage : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollingPage(QWidget* content, QWidget* parent = nullptr);

    // The content's own size, within the screen: a window that is not
    // maximised opens as large as it would without the area.
    QSize sizeHint() const override;

private:
    void showFocusedControl(QWidget* focused);
};
