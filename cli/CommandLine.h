// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Invocation.h"

#include <QString>
#include <QStringList>

// Reads vexlore's arguments. Anything it cannot make sense of is a usage
// error, reported before any file is touched.
namespace CommandLine {

struct Parsed {
    Invocation invocation;
    QString usageError; // empty when the arguments make sense
    bool ok() const { return usageError.isEmpty(); }
};

// The arguments without the program's own name.
Parsed parse(const QStringList& arguments);

QString helpText();
QString versionText();

}
