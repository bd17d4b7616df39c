// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Counted.h"

QString counted(qsizetype count, const QString& one, const QString& many)
{
    return QStringLiteral("%L1 %2").arg(count).arg(count == 1 ? one : many);
}
