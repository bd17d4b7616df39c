// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A count with its noun as messages show it: "1 character", "2 characters",
// "65,535 characters". English needs only the two forms.
QString counted(qsizetype count, const QString& one, const QString& many);
