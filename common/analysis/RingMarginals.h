// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RingSearch.h"

#include <array>
#include <vector>

// The probability of each shift of each unknown of a ring search's shape,
// summed over every key of the shape (each key equally likely, the model's
// scores weighed as in the search): a pass forward over the ring and one
// backward, for each combination of the held steps where characters close
// the ring across them, the combinations weighed by their likelihood.
// A shift that is no candidate of its unknown has probability 0.
class RingMarginals {
public:
    using Shares = std::array<double, 10>; // indexed by shift

    explicit RingMarginals(const RingSearch& search) : m_search(search) {}

    // Per unknown of the shape, in its numbering.
    std::vector<Shares> ofUnknowns() const;

private:
    struct Pass {
        double logTotal = 0;
        std::vector<std::vector<double>> perStep; // per step, the shares of its candidates
    };

    Pass run(std::ptrdiff_t hold, bool inLogs, const RingSearch::Shares& local) const;
    std::vector<double> freshFactors(int step, const std::vector<int>& shifts, bool inLogs, double* best) const;
    int digitOf(std::size_t state, int step, int last) const;

    const RingSearch& m_search;
};
