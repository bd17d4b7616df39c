// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// A map from run keys (CharacterCounts::runKey) to numbers, filled in
// ascending order of the keys and stored as one sorted array with an index
// by length and first two codes: the English model builds it from the
// sorted counts it carries without hashing millions of runs, and a lookup
// searches only the few runs that share the first two codes.
class RunTable {
public:
    struct Entry {
        std::uint64_t key = 0;
        float total = 0;
        float kinds = 0;
    };

    // Adds an entry after the last one; keys must come in ascending order.
    void append(std::uint64_t key, double total, double kinds);

    void reserve(std::size_t count) { m_entries.reserve(count); }

    // Builds the index; find() works once this is done.
    void index();

    // The entry of key, or nullptr.
    const Entry* find(std::uint64_t key) const;

    // For every run, its first length - 1 codes: total of the runs that
    // start with them, and how many different codes follow them.
    RunTable contexts() const;

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    static std::uint32_t bucketOf(std::uint64_t key);
    static std::uint64_t contextOf(std::uint64_t key);

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_bucketStarts;
};
