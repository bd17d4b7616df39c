// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The names of the 32 labels that show the codes of the first 32 characters.
inline const QStringList& codeLabelNames()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("lblduh"), QStringLiteral("lblsee")};
        for (int n = 3; n <= 32; ++n)
            list << QStringLiteral("lbl%1").arg(n);
        return list;
    }();
    return names;
}
