// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

// The small information window of the puzzle maker, shown beside it without
// blocking it. A dialog, so that a screen reader meets it as a window with
// its title.
class frmPuzinfo : public QDialog {
    Q_OBJECT

public:
    explicit frmPuzinfo(QWidget* parent = nullptr);
};
