// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DigitKey.h"
#include "ShiftSuggester.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

inline const std::vector<int> charactersPerPosition = {1, 2, 3, 4, 6, 8, 16};
inline constexpr int longestPeriod = DigitKey::kLongestPeriod;
inline constexpr int shortestKeyPeriod = 8;
inline constexpr qsizetype shortestPeriodText = 64;

enum class Digits { ZeroToNine, OneToNine };

// The key search with each of its parts left out in turn.
inline const std::vector<std::pair<const char*, KeySearchParts>> ablations = {
    {"every part", {}},
    {"without the triple lattice", {false, true, true, true}},
    {"without the pair lattice", {true, false, true, true}},
    {"without the refiner", {true, true, false, true}},
    {"without the beam", {true, true, true, false}},
};
inline const std::vector<int> ablationLengths = {1, 2, 4};

struct Tally {
    int trials = 0;
    int hits = 0;
    double milliseconds = 0;
    double slowest = 0;
    // Misses where the right key reads better under the model than the
    // answer: the search fell short, not the model (counted by keysOnly()).
    int searchMisses = 0;
    // Processor time, where a trial measures it: on the shared machine what
    // the analysis itself costs.
    double processorMilliseconds = 0;
    double slowestProcessor = 0;
    std::vector<double> times; // wall clock of every trial
    void add(bool hit, double ms, double processorMs = 0)
    {
        ++trials;
        times.push_back(ms);
        hits += hit ? 1 : 0;
        milliseconds += ms;
        slowest = std::max(slowest, ms);
        processorMilliseconds += processorMs;
        slowestProcessor = std::max(slowestProcessor, processorMs);
    }
    void add(const Tally& other)
    {
        trials += other.trials;
        hits += other.hits;
        times.insert(times.end(), other.times.begin(), other.times.end());
        milliseconds += other.milliseconds;
        slowest = std::max(slowest, other.slowest);
        searchMisses += other.searchMisses;
        processorMilliseconds += other.processorMilliseconds;
        slowestProcessor = std::max(slowestProcessor, other.slowestProcessor);
    }
    double share() const { return trials ? 100.0 * hits / trials : 0.0; }
    double meanMs() const { return trials ? milliseconds / trials : 0.0; }
    // The time that 95% of the trials took at most (nearest rank).
    double percentile95() const
    {
        if (times.empty())
            return 0.0;
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t rank = (sorted.size() * 95 + 99) / 100;
        return sorted[std::max<std::size_t>(rank, 1) - 1];
    }
    double meanProcessorMs() const { return trials ? processorMilliseconds / trials : 0.0; }
};

// Figures of one kind, by characters per key position, and for cribs and
// doubled keys.
struct KindFigures {
    QString kind;
    std::vector<Tally> period, key;
    Tally cribPlace, cribKey, doubled, doubledPeriod;
    Tally doubledCut; // the doubled keys of more than 28 digits, cut at 57
    KindFigures()
        : period(charactersPerPosition.size())
        , key(charactersPerPosition.size())
    {
    }
};
