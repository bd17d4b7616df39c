// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnglishModel.h"

#include <cstdint>
#include <vector>

// EnglishModel::after() remembered: a key search scores the same run of
// deciphered codes again and again (every shift of a position is tried on
// every sweep and from every start), and a lookup here is one probe into a
// small table instead of two for each context length in the model's large ones.
class WindowScores {
public:
    explicit WindowScores(const EnglishModel& model);

    // As EnglishModel::after(history, historyLength, code).
    float after(const int* history, int historyLength, int code);

private:
    struct Slot {
        std::uint64_t key = 0; // 0 marks a free slot
        float score = 0;
    };

    static std::uint64_t windowKey(const int* history, int usable, int code);
    void rehash(std::size_t slotCount);

    const EnglishModel& m_model;
    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
};
