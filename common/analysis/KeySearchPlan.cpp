// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeySearchPlan.h"

#include "KeySearchTuning.h"

using namespace KeySearchTuning;

bool KeySearchPlan::settled(qsizetype length, int period)
{
    return length >= settledFromPerPosition * period;
}

// Keys of free digits: the exact search with two characters of context
// (from period 3 on, where it differs from the pair search), with the pair
// search and the beam as further starts on short texts. Shapes with shared
// or fixed unknowns: the exact search over the shape, with the free keys as
// further starts where it has fixed unknowns.
KeySearchPlan KeySearchPlan::of(qsizetype length, const KeyShape& shape, const KeySearchParts& parts)
{
    const int period = shape.period();
    KeySearchPlan plan;
    plan.refine = parts.refiner && !settled(length, period);
    plan.pairMoves = length < singleMovesFromPerPosition * period;
    const bool free = shape.freeCount() == period;
    if (!free) {
        plan.tripleRing = true;
        plan.freeStarts = !shape.hasTies();
        return plan;
    }
    plan.tripleRing = parts.tripleLattice && period >= 3;
    const bool singleMoves = plan.tripleRing && !plan.pairMoves;
    plan.pairMoves = !singleMoves;
    plan.pairRing = !plan.tripleRing || (plan.refine && parts.pairLattice && !singleMoves);
    plan.beam = plan.refine && parts.beam && length < beamBelowPerPosition * period;
    return plan;
}
