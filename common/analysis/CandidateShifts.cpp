// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CandidateShifts.h"

#include "DigitKey.h"

#include <algorithm>

// Finds the shifts worth trying by adding up single-code scores for each shift. This form gives
// every key position an unknown of its own and hands over to the general one, which fills a flat
// table with one row per unknown and keeps the shifts near each row's best.
std::vector<std::vector<int>> candidateShifts(const EnglishModel& model, QByteArrayView text, int period, float margin)
{
    std::vector<int> unknownOf(period);
    for (int position = 0; position < period; ++position)
        unknownOf[position] = position;
    return candidateShifts(model, text, unknownOf, period, margin);
}

std::vector<std::vector<int>> candidateShifts(const EnglishModel& model, QByteArrayView text,
                                              const std::vector<int>& unknownOf, int count, float margin)
{
    const int period = int(unknownOf.size());
    std::vector<float> scores(std::size_t(count) * DigitKey::kShiftCount, 0.0f);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With unknownOf {0, 1, 0}, characters 0, 2, 3 and 5 all add to row 0.
        float* row = &scores[std::size_t(unknownOf[i % period]) * DigitKey::kShiftCount];
        for (int shift = 0; shift < DigitKey::kShiftCount; ++shift)
            row[shift] += model.single(int(uchar(text[i])) - shift);
    }
    std::vector<std::vector<int>> likely(count);
    for (int unknown = 0; unknown < count; ++unknown) {
        const float* row = &scores[std::size_t(unknown) * DigitKey::kShiftCount];
        const float best = *std::max_element(row, row + DigitKey::kShiftCount);
        for (int shift = 0; shift < DigitKey::kShiftCount; ++shift) {
            // An unknown without characters scores 0 throughout, so a margin of 0 or more keeps
            // all its shifts.
            if (row[shift] >= best - margin)
                likely[unknown].push_back(shift);
        }
    }
    return likely;
}
