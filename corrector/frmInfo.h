// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

// The corrector's information window: how the program is used. Shown
// without blocking the corrector; a dialog, so that a screen reader meets it
// as a window with its title.
class frmInfo : public QDialog {
    Q_OBJECT

public:
    static const QString& infoText();

    explicit frmInfo(QWidget* parent = nullptr);
};
