// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One command line of vexlore, taken apart. A file named "-" stands for
// standard input or output.
struct Invocation {
    enum class Transposing { None, Code, Decode };
    enum class Conversion { None, ToText, FromText };

    bool help = false;
    bool version = false;
    QString command;
    QString key;
    bool keyGiven = false;
    bool doubleKey = false;
    bool textOutput = false;
    bool json = false;
    Transposing transposing = Transposing::None;
    int steps = 0;
    Conversion conversion = Conversion::None;
    QStringList files;
    QMap<int, int> locks; // --lock: key positions from 0 and the key's digit kept there

    QString input() const { return files.value(0); }
    QString output() const { return files.value(1); }
};
