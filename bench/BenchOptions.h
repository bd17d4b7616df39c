// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ShiftSuggester.h"

#include <QString>

struct Options {
    int keysOnly = 0; // characters per key position of a quick key-only run, or 0
    int periodsOnly = 0; // the same for a quick period-only run
    int trials = 20;
    unsigned seed = 1;
    QString kind;
    KeySearchParts parts;
    bool ablation = false;
    bool timesOnly = false;
    bool cribsOnly = false;
    bool doubledOnly = false;
    bool paddedOnly = false;
    bool longOnly = false;
    int threads = 0; // for the analysis; 0: one per core
    bool togetherOnly = false;
    bool ownKinds = false; // measure on the kinds the model was built from
    qint64 budget = ShiftSuggester::defaultLimits().characters; // characters scored; -1 for no limit
};

// The options of the command line; anything else is reported and ignored.
Options parse(int argc, char* argv[]);
// The parts of the key search left out, for the report's first line.
QString partsLeftOut(const KeySearchParts& parts);
