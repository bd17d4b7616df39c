// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The names of the 32 labels that show the codes of the first 32 characters,
// from left to right, written out rather than made by a rule, so that a fault
// in the window's own rule shows as a label not found.
inline const QStringList& codeLabelNames()
{
    static const QStringList names{
        QStringLiteral("lblduh"), QStringLiteral("lblsee"), QStringLiteral("lbl3"), QStringLiteral("lbl4"),
        QStringLiteral("lbl5"), QStringLiteral("lbl6"), QStringLiteral("lbl7"), QStringLiteral("lbl8"),
        QStringLiteral("lbl9"), QStringLiteral("lbl10"), QStringLiteral("lbl11"), QStringLiteral("lbl12"),
        QStringLiteral("lbl13"), QStringLiteral("lbl14"), QStringLiteral("lbl15"), QStringLiteral("lbl16"),
        QStringLiteral("lbl17"), QStringLiteral("lbl18"), QStringLiteral("lbl19"), QStringLiteral("lbl20"),
        QStringLiteral("lbl21"), QStringLiteral("lbl22"), QStringLiteral("lbl23"), QStringLiteral("lbl24"),
        QStringLiteral("lbl25"), QStringLiteral("lbl26"), QStringLiteral("lbl27"), QStringLiteral("lbl28"),
        QStringLiteral("lbl29"), QStringLiteral("lbl30"), QStringLiteral("lbl31"), QStringLiteral("lbl32")
    };
    return names;
}
