// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DiscountedRuns.h"

#include "CharacterCounts.h"

#include <algorithm>

namespace {

std::uint64_t suffixOf(std::uint64_t key)
{
    const int length = CharacterCounts::runLength(key) - 1;
    const std::uint64_t codes = key & ((std::uint64_t(1) << (8 * length)) - 1);
    return codes | (std::uint64_t(length) << 56);
}

std::uint64_t contextOf(std::uint64_t key)
{
    const int length = CharacterCounts::runLength(key) - 1;
    return ((key & ((std::uint64_t(1) << 56) - 1)) >> 8) | (std::uint64_t(length) << 56);
}

}

DiscountedRuns::Discounts DiscountedRuns::discountsFrom(const CountsOfCounts& n)
{
    Discounts discounts;
    if (n[0] == 0 || n[1] == 0 || n[2] == 0 || n[3] == 0)
        return discounts;
    const double y = double(n[0]) / (double(n[0]) + 2.0 * double(n[1]));
    for (int count = 1; count <= 3; ++count) {
        const double d = count - (count + 1) * y * double(n[count]) / double(n[count - 1]);
        // Some weight always goes to the shorter context, so that no code
        // that the base allows gets no chance at all.
        discounts.ofCount[count] = std::clamp(d, 0.1, double(count));
    }
    return discounts;
}

DiscountedRuns::CountsOfCounts DiscountedRuns::countsOfCounts(const Runs& level)
{
    CountsOfCounts n{};
    for (const auto& [key, count] : level) {
        if (count >= 1 && count <= 4)
            ++n[count - 1];
    }
    return n;
}

// The runs of length - 1 codes that end the runs of that length, each with
// the number of different codes seen before it.
DiscountedRuns::Runs DiscountedRuns::precedingCodeCounts(const Runs& runs, int length)
{
    std::vector<std::uint64_t> suffixes;
    for (const auto& [key, count] : runs) {
        if (CharacterCounts::runLength(key) == length)
            suffixes.push_back(suffixOf(key));
    }
    std::sort(suffixes.begin(), suffixes.end());
    Runs counts;
    for (std::uint64_t key : suffixes) {
        if (!counts.empty() && counts.back().first == key)
            ++counts.back().second;
        else
            counts.emplace_back(key, 1);
    }
    return counts;
}

DiscountedRuns::DiscountedRuns(const Runs& runs, int longest, const CountsOfCounts& longestCountsOfCounts,
                               const double* base)
    : m_longest(longest)
{
    buildSingles(precedingCodeCounts(runs, 2), base);
    m_runs.reserve(runs.size());
    for (int length = 2; length <= longest; ++length) {
        Runs level;
        if (length == longest) {
            for (const auto& run : runs) {
                if (CharacterCounts::runLength(run.first) == longest)
                    level.push_back(run);
            }
        } else {
            level = precedingCodeCounts(runs, length + 1);
        }
        const CountsOfCounts n = length == longest ? longestCountsOfCounts : countsOfCounts(level);
        buildLevel(level, discountsFrom(n), length == longest ? &runs : nullptr);
        // The next length looks up the chances of this one.
        m_runs.index();
    }
    m_contexts.index();
}

// Single codes count the codes seen before them as well, and fall back on
// the base.
void DiscountedRuns::buildSingles(const Runs& singles, const double* base)
{
    double total = 0;
    CountsOfCounts n{};
    for (const auto& [key, count] : singles) {
        total += count;
        if (count <= 4)
            ++n[count - 1];
    }
    const Discounts discounts = discountsFrom(n);
    double discounted = 0;
    for (const auto& [key, count] : singles)
        discounted += discounts.of(count);
    const double weight = total > 0 ? discounted / total : 1.0;
    for (int c = 0; c < 256; ++c)
        m_singles[c] = weight * base[c];
    for (const auto& [key, count] : singles)
        m_singles[CharacterCounts::runCode(key, 0)] += (count - discounts.of(count)) / total;
}

// One length of runs: the runs that share a context lie together, so each
// context's total and weight are known before its runs are written.
void DiscountedRuns::buildLevel(const Runs& level, const Discounts& discounts, const Runs* contextCounts)
{
    // Contexts come in ascending order, so their counts are looked for
    // after the last one found.
    auto counted = contextCounts ? contextCounts->begin() : Runs::const_iterator();
    for (std::size_t first = 0; first < level.size();) {
        const std::uint64_t context = contextOf(level[first].first);
        std::size_t last = first;
        double total = 0;
        double discounted = 0;
        for (; last < level.size() && contextOf(level[last].first) == context; ++last) {
            total += level[last].second;
            discounted += discounts.of(level[last].second);
        }
        // The longest runs seen rarely were left out; what they took of
        // their context's count goes to the shorter context as well.
        if (contextCounts) {
            counted = std::lower_bound(counted, contextCounts->end(), context,
                                       [](const auto& entry, std::uint64_t k) { return entry.first < k; });
            const double seen = counted != contextCounts->end() && counted->first == context ? counted->second : 0.0;
            if (seen > total) {
                discounted += seen - total;
                total = seen;
            }
        }
        const double weight = discounted / total;
        m_contexts.append(context, weight, 0.0);
        for (std::size_t i = first; i < last; ++i) {
            const auto [key, count] = level[i];
            const std::uint64_t suffix = suffixOf(key);
            const double share = (count - discounts.of(count)) / total + weight * shorterShare(suffix);
            m_runs.append(key, share, 0.0);
        }
        first = last;
    }
}

// The chance of a run one code shorter than those being built: every such
// run that ends a longer one has its entry.
double DiscountedRuns::shorterShare(std::uint64_t key) const
{
    if (CharacterCounts::runLength(key) == 1)
        return m_singles[CharacterCounts::runCode(key, 0)];
    const RunTable::Entry* found = m_runs.find(key);
    return found ? double(found->total) : 0.0;
}

// A run that was seen has its context too, so the context is looked up
// only for a run that was not; the keys grow by one older code at a time.
double DiscountedRuns::share(const int* history, int historyLength, int code) const
{
    double share = m_singles[code];
    std::uint64_t context = 0;
    for (int length = 1; length <= historyLength && length < m_longest; ++length) {
        context |= std::uint64_t(history[-length] & 0xFF) << (8 * (length - 1));
        const std::uint64_t run = (context << 8) | std::uint64_t(code & 0xFF);
        const RunTable::Entry* found = m_runs.find(run | (std::uint64_t(length + 1) << 56));
        if (found) {
            share = double(found->total);
            continue;
        }
        const RunTable::Entry* seen = m_contexts.find(context | (std::uint64_t(length) << 56));
        if (!seen)
            break;
        share = seen->total * share;
    }
    return share;
}
