// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeySearchTuning.h"

#include <QList>

// A shift of a key position with the model's probability for it.
struct ShiftChance {
    int shift = 0;
    double probability = 0;
    bool operator==(const ShiftChance&) const = default;
};

// How sure the analysis is of one position of a key: the probability of its
// shift among every key of the shape it was found under, given what was
// fixed (locks, a known text, the padding), and every shift of the position
// ranked by probability.
struct PositionConfidence {
    int shift = 0;
    double probability = 0;
    bool locked = false; // the user's lock: certain, not the model's view
    QList<ShiftChance> alternatives; // shifts 0 to 9, likeliest first, the lower shift first on a tie

    bool sure() const { return locked || probability >= KeySearchTuning::sureProbability; }
};
