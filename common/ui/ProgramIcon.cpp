// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramIcon.h"

QIcon programIcon(const QString& program)
{
    return QIcon(QStringLiteral(":/icons/org.vexlore.%1.png").arg(program));
}
