// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPushButton;

// A push button with its control name and caption; screen readers read the
// caption, without the blanks some captions carry.
QPushButton* createNamedButton(const QString& name, const QString& caption);
