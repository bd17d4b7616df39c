// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeySearchParts.h"
#include "KeyShape.h"

#include <QtGlobal>

// Which parts of the key search run for a shape on a text of a given
// length: the exact searches with one or two characters of context, the
// beam, and whether the refinement runs and moves two unknowns at once. The
// characters per key position decide, by the rules of KeySearchTuning.
struct KeySearchPlan {
    bool tripleRing = false; // the exact search, each character after two before it
    bool pairRing = false;   // the same after one
    bool beam = false;
    bool refine = false;
    bool pairMoves = false;
    bool freeStarts = false; // the keys of free digits, made to fit the shape, as further starts

    static KeySearchPlan of(qsizetype length, const KeyShape& shape, const KeySearchParts& parts = {});

    // Whether a text of this length settles every key position of the period.
    static bool settled(qsizetype length, int period);
};
