// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// How often each character, and each run of 2 to longestRun characters,
// occurs in a body of text. The English model is built from these counts;
// they are stored compactly (sorted runs, delta-coded, compressed) so that
// the program carries them as one resource and reads them on first use.
class CharacterCounts {
public:
    static constexpr int longestRun = 6;

    // A run as one number: its length in the top byte, then its codes.
    static std::uint64_t runKey(const int* codes, int length);
    static int runLength(std::uint64_t key) { return int(key >> 56); }
    static int runCode(std::uint64_t key, int index) { return int((key >> (8 * (runLength(key) - 1 - index))) & 0xFF); }

    void add(const QByteArray& text);
    void add(const CharacterCounts& other);

    // Leaves out runs of more than shortestPruned characters seen fewer than
    // leastCount times: they are most of the runs and add little. The counts
    // of counts are taken first, so they stay those of every run.
    void prune(int shortestPruned, std::uint32_t leastCount);

    // For each run length, how many different runs were seen once, twice,
    // three and four times (before any pruning): the English model's
    // smoothing sets its discounts from them.
    using CountsOfCounts = std::array<std::array<std::uint64_t, 4>, longestRun + 1>;
    CountsOfCounts countsOfCounts() const;

    // The counts with the runs in ascending order of their keys (by length,
    // then by codes), as the English model reads them.
    struct Sorted {
        std::array<std::uint64_t, 256> singles{};
        std::vector<std::pair<std::uint64_t, std::uint32_t>> runs;
        CountsOfCounts countsOfCounts{};
    };
    Sorted sorted() const;

    QByteArray serialized() const;
    // Empty counts when data is not what serialized() wrote.
    static CharacterCounts fromSerialized(const QByteArray& data);
    // The same read straight into sorted counts (serialized() writes them in
    // order), with no map to build.
    static Sorted sortedFromSerialized(const QByteArray& data);

    std::uint64_t single(int code) const { return m_singles[code]; }
    const std::unordered_map<std::uint64_t, std::uint32_t>& runs() const { return m_runs; }
    bool isEmpty() const { return m_runs.empty(); }

private:
    std::array<std::uint64_t, 256> m_singles{};
    std::unordered_map<std::uint64_t, std::uint32_t> m_runs;
    // Taken by prune(); empty while the counts hold every run.
    std::optional<CountsOfCounts> m_countsBeforePruning;
};
