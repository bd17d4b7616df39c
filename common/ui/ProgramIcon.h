// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The icon of one of the five programs ("vexlab", "Tarvik", "puzzle",
// "Lensor", "Mendrel"), as its menu entry shows it, for its windows' frames
// and task bar entries. A picture built into the program, so that the
// windows carry it also where the program is not installed.
QIcon programIcon(const QString& program);
