// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bench.h"

// Messages as the cipher tool pads them, and the longest messages.
struct ShapeFigures {
    QString kind;
    Tally paddedKey, paddedPeriod; // plain texts of 20 to 63 characters padded to 64, keys of 4 to 16 digits
    Tally longKey, longPeriod;     // 65,535 characters, keys of 8 to 57 digits
};

void runPaddedTrials(Bench& bench, ShapeFigures& figures);
void runLongTrials(Bench& bench, ShapeFigures& figures);
void printShapeRows(const std::vector<ShapeFigures>& all);
