// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnglishModel.h"

#include <QByteArrayView>

#include <array>
#include <vector>

// The likelihood of a text as English enciphered with a mirrored key of a
// given period (a doubled key, as the cipher tool makes them: digits
// followed by their reverse, cut at the longest period), summed over every
// such key, each mirror axis and each key equally likely. It is
// ShiftLattice::logEvidence() for keys with half as many free digits, with
// the same scores: each character after the one before it, each score
// multiplied by scoreWeight.
class MirrorLattice {
public:
    MirrorLattice(const EnglishModel& model, QByteArrayView text, int period, float scoreWeight = 1.0f);

    // The half lengths of the mirrored keys of a period: a doubled key of k
    // digits has period 2k, cut at the longest period. None for period 2:
    // one digit twice is a key of period 1, which counts under period 1.
    static std::vector<int> halfLengths(int period);
    // For each key position of a mirrored key, its digit of the first half:
    // positions i and 2 * halfLength - 1 - i share one.
    static std::vector<int> unknownsOf(int period, int halfLength);

    // Natural log; minus infinity for a period without mirrored keys.
    double logEvidence() const;
    // The same for the mirrored keys of one half length alone.
    double axisEvidence(int halfLength) const;

private:
    using Table = std::array<double, 100>; // [shift before * 10 + shift after]

    int m_period;
    std::vector<Table> m_links; // per key position j, its characters after those of position j - 1
    std::array<double, 10> m_first{};
};
