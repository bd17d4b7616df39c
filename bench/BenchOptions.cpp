// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchOptions.h"

#include <QStringList>

#include <cstdio>

// Turns the command line into an Options value and names the key search parts that were switched
// off. Arguments are read as pairs of a name and a value, and each recognised pair overwrites one
// field of a default Options, so a later pair wins over an earlier one with the same name. The
// --without pairs each clear a different flag of the search parts and can therefore be combined.
// Those same flags are what the report text is later built from.
Options parse(int argc, char* argv[])
{
    Options options;
    // Starts behind the program name and runs only while a full pair is left, so argv[i + 1] is
    // always a real argument.
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        // toInt() gives 0 for text that is not a number, so "--trials abc" and "--trials 0" both
        // end up as 1. The switches are true for exactly "on" and false for any other value. A
        // budget below -1 is raised to -1, which means no limit. A --without pair whose value
        // matches no part falls through to the message at the end.
        if (arg == QLatin1String("--trials"))
            options.trials = std::max(1, value.toInt());
        else if (arg == QLatin1String("--keys"))
            options.keysOnly = std::max(1, value.toInt());
        else if (arg == QLatin1String("--periods"))
            options.periodsOnly = std::max(1, value.toInt());
        else if (arg == QLatin1String("--seed"))
            options.seed = value.toUInt();
        else if (arg == QLatin1String("--ablation"))
            options.ablation = value == QLatin1String("on");
        else if (arg == QLatin1String("--times"))
            options.timesOnly = value == QLatin1String("on");
        else if (arg == QLatin1String("--cribs"))
            options.cribsOnly = value == QLatin1String("on");
        else if (arg == QLatin1String("--doubled"))
            options.doubledOnly = value == QLatin1String("on");
        else if (arg == QLatin1String("--padded"))
            options.paddedOnly = value == QLatin1String("on");
        else if (arg == QLatin1String("--long"))
            options.longOnly = value == QLatin1String("on");
        else if (arg == QLatin1String("--threads"))
            options.threads = std::max(0, value.toInt());
        else if (arg == QLatin1String("--together"))
            options.togetherOnly = value == QLatin1String("on");
        else if (arg == QLatin1String("--own"))
            options.ownKinds = value == QLatin1String("on");
        else if (arg == QLatin1String("--budget"))
            options.budget = std::max<qint64>(-1, value.toLongLong());
        else if (arg == QLatin1String("--kind"))
            options.kind = value;
        else if (arg == QLatin1String("--without") && value == QLatin1String("triple"))
            options.parts.tripleLattice = false;
        else if (arg == QLatin1String("--without") && value == QLatin1String("pairs"))
            options.parts.pairLattice = false;
        else if (arg == QLatin1String("--without") && value == QLatin1String("refiner"))
            options.parts.refiner = false;
        else if (arg == QLatin1String("--without") && value == QLatin1String("beam"))
            options.parts.beam = false;
        else if (arg == QLatin1String("--without") && value == QLatin1String("mirror"))
            options.parts.mirrored = false;
        else
            std::fprintf(stderr, "analysis-benchmark: ignored: %s %s\n", argv[i], argv[i + 1]);
    }
    return options;
}

// The names come in the order of the tests below, not in that of the command line: "--without beam
// --without triple" gives "triple lattice, beam".
QString partsLeftOut(const KeySearchParts& parts)
{
    QStringList out;
    if (!parts.tripleLattice)
        out << QStringLiteral("triple lattice");
    if (!parts.pairLattice)
        out << QStringLiteral("pair lattice");
    if (!parts.refiner)
        out << QStringLiteral("refiner");
    if (!parts.beam)
        out << QStringLiteral("beam");
    if (!parts.mirrored)
        out << QStringLiteral("mirrored keys");
    return out.isEmpty() ? QStringLiteral("none") : out.join(QStringLiteral(", "));
}
