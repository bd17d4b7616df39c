// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileDialogSetup.h"

namespace {

// Turns a stored setup into the strings a file dialog takes; only the exact pattern "*.*" is
// rewritten, since as a glob it would miss names without a dot.
QString platformPattern(const QString& pattern)
{
    return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
}

}

QStringList FileDialogSetup::nameFilters() const
{
    const QStringList parts = filter.split(u'|');
    if (parts.size() == 1)
        return {QStringLiteral("%1 (%2)").arg(parts[0], platformPattern(parts[0]))};
    QStringList filters;
    // An unpaired last part is dropped: "A|*.a|B" gives just "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], platformPattern(parts[i + 1]));
    return filters;
}

QString FileDialogSetup::defaultSuffix() const
{
    QString suffix = defaultExtension;
    // The star goes before the dot, so "*.txt" becomes ".txt", then "txt".
    if (suffix.startsWith(QLatin1String("*")))
        suffix.remove(0, 1);
    if (suffix.startsWith(QLatin1String(".")))
        suffix.remove(0, 1);
    return suffix;
}

QString FileDialogSetup::initialFileName() const
{
    return initialName.contains(u'*') ? QString() : initialName;
}
