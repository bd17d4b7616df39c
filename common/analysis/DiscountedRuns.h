// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RunTable.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The chance of a code after up to five codes, from counts of runs, smoothed
// by interpolated Kneser-Ney discounting with three discounts per run
// length (for runs seen once, twice, and three times or more), each set
// from how many runs were seen once to four times. The longest runs count
// how often they were seen; shorter ones, which only speak when the longer
// context knows too little, count after how many different codes they
// were seen, so that a run common only inside one longer run (the "ing"
// of "thing") does not pass for common everywhere.
//
// Every probability of a run that was seen, and the weight its context
// gives to the shorter contexts, is worked out when the table is built: a
// lookup finds at most two entries per code of context.
class DiscountedRuns {
public:
    using Runs = std::vector<std::pair<std::uint64_t, std::uint32_t>>;
    using CountsOfCounts = std::array<std::uint64_t, 4>;

    DiscountedRuns() = default;
    // runs: runs of 2 to longest codes (longer ones are passed over) in
    // ascending order of their keys (CharacterCounts::runKey);
    // longestCountsOfCounts: how many runs of the longest length were seen
    // once to four times before rare ones were left out; base: the chance of
    // each code 0 to 255 without context, which every chance falls back on,
    // so none is 0 where the base is not.
    DiscountedRuns(const Runs& runs, int longest, const CountsOfCounts& longestCountsOfCounts, const double* base);

    // The chance of code after the historyLength codes that end at
    // history[-1], all 0 to 255; only the last longest - 1 count.
    double share(const int* history, int historyLength, int code) const;

private:
    struct Discounts {
        double ofCount[4] = {0.0, 0.5, 1.0, 1.5};
        double of(std::uint32_t count) const { return ofCount[count < 3 ? count : 3]; }
    };
    static Discounts discountsFrom(const CountsOfCounts& n);
    static CountsOfCounts countsOfCounts(const Runs& level);
    static Runs precedingCodeCounts(const Runs& runs, int length);

    void buildSingles(const Runs& pairs, const double* base);
    // contextCounts, where given, holds the count of each context as a run.
    void buildLevel(const Runs& level, const Discounts& discounts, const Runs* contextCounts);
    double shorterShare(std::uint64_t key) const;

    double m_singles[256] = {};
    int m_longest = 1;
    RunTable m_runs;     // total: the chance of the run's last code after the others
    RunTable m_contexts; // total: the weight of the shorter context after this one
};
