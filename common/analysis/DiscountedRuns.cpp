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

// The number of the entry of key in entries sorted by key; 0 if none.
template<typename Entries>
double valueIn(const Entries& entries, std::uint64_t key)
{
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const auto& entry, std::uint64_t k) { return entry.first < k; });
    return found != entries.end() && found->first == key ? double(found->second) : 0.0;
}

double shareIn(const DiscountedRuns::Shares& shares, std::uint64_t key) { return valueIn(shares, key); }
double countIn(const DiscountedRuns::Runs& runs, std::uint64_t key) { return valueIn(runs, key); }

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
DiscountedRuns::Runs DiscountedRuns::followerCounts(const Runs& runs, int length)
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
    buildSingles(followerCounts(runs, 2), base);
    m_runs.reserve(runs.size());
    Shares shorter;
    for (int length = 2; length <= longest; ++length) {
        Runs level;
        if (length == longest) {
            for (const auto& run : runs) {
                if (CharacterCounts::runLength(run.first) == longest)
                    level.push_back(run);
            }
        } else {
            level = followerCounts(runs, length + 1);
        }
        const CountsOfCounts n = length == longest ? longestCountsOfCounts : countsOfCounts(level);
        shorter = buildLevel(level, discountsFrom(n), shorter, length == longest ? &runs : nullptr);
    }
    m_runs.index();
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
DiscountedRuns::Shares DiscountedRuns::buildLevel(const Runs& level, const Discounts& discounts, const Shares& shorter, const Runs* contextCounts)
{
    Shares shares;
    shares.reserve(level.size());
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
            const double seen = countIn(*contextCounts, context);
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
            const double lower = CharacterCounts::runLength(suffix) == 1 ? m_singles[CharacterCounts::runCode(suffix, 0)]
                                                                          : shareIn(shorter, suffix);
            const double share = (count - discounts.of(count)) / total + weight * lower;
            m_runs.append(key, share, 0.0);
            shares.emplace_back(key, share);
        }
        first = last;
    }
    return shares;
}

double DiscountedRuns::share(const int* history, int historyLength, int code) const
{
    double share = m_singles[code];
    int run[CharacterCounts::longestRun];
    for (int length = 1; length <= historyLength && length < m_longest; ++length) {
        for (int k = 0; k < length; ++k)
            run[k] = history[k - length];
        run[length] = code;
        const RunTable::Entry* context = m_contexts.find(CharacterCounts::runKey(run, length));
        if (!context)
            break;
        const RunTable::Entry* found = m_runs.find(CharacterCounts::runKey(run, length + 1));
        share = found ? double(found->total) : context->total * share;
    }
    return share;
}
