// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The application's style, unchanged, except that the icons of the buttons
// a menu bar or tool bar shows only when its items overflow are read the
// first time such a button is drawn. Every menu bar asks for its icon when
// it is made, and reading it costs a program's start-up about as much as
// laying out a row of controls.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
