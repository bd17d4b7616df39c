// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The settings the free key search and the crib placer share: where, in
// characters per key position, a part of the search starts or stops paying,
// and how much text settles a question. Both searches meet the same texts,
// so they follow one rule.
namespace KeySearchTuning {

// Far wider than the period ranking's: a shift is left out only when its
// single-code score already rules it out beyond doubt.
constexpr float candidateMargin = 40.0f;

// From this many characters per key position on, the lattices' keys are
// right nearly everywhere: refining them under longer contexts, or an exact
// search whose cost grows with the text, adds nothing.
constexpr qsizetype settledFromPerPosition = 16;

// From this many characters per key position on, the lattice's key is wrong
// in a position or two at most: the refinement changes one position at a
// time, since moving two together costs most on a long text.
constexpr qsizetype singleMovesFromPerPosition = 8;

// Below this many characters per key position the beam search adds starts.
constexpr qsizetype beamBelowPerPosition = 4;
constexpr int beamWidth = 100;
constexpr int beamKeys = 3;

// A few thousand characters settle the period and the key under every
// period; reading more would only cost time.
constexpr qsizetype settlingLength = 4096;

}
