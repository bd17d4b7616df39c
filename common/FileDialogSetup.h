// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// How a program sets up its open or save dialog: a title, a filter list of
// description and pattern pairs separated by "|" (or a lone pattern), an
// initial file name and a default extension.
struct FileDialogSetup {
    QString title;
    QString filter;
    QString initialName;
    QString defaultExtension;

    // The filter as name filters of a file dialog, "*.*" matching every file.
    QStringList nameFilters() const;
    // The default extension without "*." or ".", as a dialog appends it.
    QString defaultSuffix() const;
    // The initial name, unless it is only a pattern such as "*.Txt".
    QString initialFileName() const;

    bool operator==(const FileDialogSetup&) const = default;
};
