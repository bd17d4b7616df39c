// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <cmath>

// Every setting of the analysis, with why it has its value. The period
// ranking, Suggest Shifts and Place Known Text meet the same texts, so they
// follow one set of rules. The figures behind them are in bench/results.md.
namespace KeySearchTuning {

// --- How much text settles what ---

// A few thousand characters settle the period and the key under every
// period; reading more would only cost time.
constexpr qsizetype settlingLength = 4096;

// From this many characters per key position on, the exact search's key is
// right nearly everywhere: refining it under longer contexts, or other
// starts, adds nothing; and a doubled key comes out mirrored by itself, so
// neither the key search nor the period ranking looks at doubled keys apart.
constexpr qsizetype settledFromPerPosition = 16;

// From this many characters per key position on, the exact search's key is
// wrong in a position or two at most: the refinement changes one position at
// a time, since moving two together costs most on a long text.
constexpr qsizetype singleMovesFromPerPosition = 8;

// Below this many characters per key position the beam search adds starts.
constexpr qsizetype beamBelowPerPosition = 4;
constexpr int beamWidth = 100;
constexpr int beamKeys = 3;

// --- Which shifts take part ---

// A shift is left out of the key search only when its single-code score
// already rules it out beyond doubt. The gap between the right shift and a
// wrong one grows with the characters of a position, but so do the chance
// swings of an unusual text: on very long messages the margin grows with the
// characters per key position beyond those that settle the key, so that the
// right shift is never pruned (the exact search then costs a little more).
constexpr float candidateMargin = 40.0f;
constexpr float marginPerCharacterBeyondSettled = 0.25f;

inline float candidateMarginFor(qsizetype length, int period)
{
    const qsizetype perPosition = period > 0 ? length / period : 0;
    const qsizetype beyond = std::max<qsizetype>(0, perPosition - settledFromPerPosition);
    return candidateMargin + marginPerCharacterBeyondSettled * float(beyond);
}

// The period ranking sums over keys: a shift this far below a position's
// best has a negligible share of the sum, so it can be left out sooner
// than in the key search, which must not lose the right shift.
constexpr float evidenceMargin = 20.0f;

// --- The period ranking ---

// The model's log-probabilities are weighed by this before the sum over a
// period's keys. The model is surer of itself than it should be: a long
// period lets nearly every character pick its own shift, and the readings
// so picked look more like English to it than they are, so that on short
// texts a long period outscored the right one. Flattening the scores takes
// that edge away; the weight was chosen on two kinds of writing and measured
// on the three others.
constexpr float evidenceWeight = 0.5f;

// Each Transposition Decode step costs this much (natural log, on the
// weighed scores), so that without clear evidence the untransposed reading
// wins.
constexpr double decodeStepCost = 2.0;

// --- Doubled keys ---

// Mirror axes searched in full, chosen by how well their doubled keys
// explain the text together (only the longest period has more than one).
constexpr int triedMirrorAxes = 3;

// --- The refinement ---

constexpr int mostSweeps = 20;
// A change must gain this much (natural log) to count, so that rounding
// cannot make the refinement go round in circles.
constexpr double leastGain = 1e-6;
// Shifts tried together on two neighbouring unknowns: the best few of each
// alone. A pair that reads well together almost always has each shift among
// the best few of its own position.
constexpr int pairChoices = 4;

// --- Place Known Text ---

// Places beyond this many, over all the periods tried, are not completed (a
// short known text fits almost anywhere, and under every period the places
// run into thousands): those whose fixed shifts alone read worst go.
constexpr int mostPlacesCompleted = 64;
// This many of the places that rank best after the first completion are
// completed again from every start of the key search.
constexpr int placesWithEveryStart = 8;
// Under a settled period only this many places are scored: those whose
// shifts differ least from the exact search's key.
constexpr int mostAgreeingPlaces = 8;

// --- How sure a key position is ---

// The model's log-probabilities are weighed by this before the sum over a
// key's shape that gives each position's probability: at full weight the
// model is surer of its readings than they deserve (see evidenceWeight).
constexpr float confidenceWeight = 0.5f;

// A position counts as sure when its shift has at least this probability.
// Chosen on passages of the kinds of writing the model was built from (the
// benchmark's --together on --own on): the lowest of the thresholds tried at
// which at least 99.98% of the sure positions are right at 1.5, 2 and 3
// characters per key position, a margin for writing the model has not seen;
// measured on the kinds held out (bench/results.md, "Solving together").
constexpr double sureProbability = 0.9;

// --- The work a search may do ---

// Characters scored under the longest contexts by one Suggest Shifts call
// (the refinements and the beam; the exact searches always run in full):
// enough for every search of the benchmark at 2 characters per key position
// under the longest period to end by itself, with room to spare.
constexpr qint64 defaultWork = 40'000'000;

}
