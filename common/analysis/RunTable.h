// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// A map from non-zero 64-bit keys to numbers, stored flat with linear
// probing: the English model looks up several runs for every character it
// scores, and a node-based map is several times slower at that.
class RunTable {
public:
    struct Entry {
        std::uint64_t key = 0; // 0 marks a free slot
        double total = 0;
        double kinds = 0;
    };

    // Adds to the entry of key, making it when missing.
    void add(std::uint64_t key, double total, double kinds);

    // The entry of key, or nullptr.
    const Entry* find(std::uint64_t key) const;

    // Makes room for count entries at once, so that filling the table does
    // not move every entry again each time it doubles.
    void reserve(std::size_t count);

    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Entry& entry : m_slots) {
            if (entry.key != 0)
                visit(entry);
        }
    }

private:
    std::size_t slotOf(std::uint64_t key) const;
    void grow();
    void rehash(std::size_t slotCount);

    std::vector<Entry> m_slots;
    std::size_t m_used = 0;
};
