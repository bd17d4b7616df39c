// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CandidateShifts.h"

#include "DigitKey.h"

#include <algorithm>

std::vector<std::vector<int>> candidateShifts(const EnglishModel& model, QByteArrayView text, int period, float margin)
{
    std::vector<float> columnScores(std::size_t(period) * DigitKey::kShiftCount, 0.0f);
    for (qsizetype i = 0; i < text.size(); ++i) {
        float* scores = &columnScores[std::size_t(i % period) * DigitKey::kShiftCount];
        const int code = uchar(text[i]);
        for (int shift = 0; shift < DigitKey::kShiftCount; ++shift)
            scores[shift] += model.single(code - shift);
    }
    std::vector<std::vector<int>> candidates(period);
    for (int position = 0; position < period; ++position) {
        const float* scores = &columnScores[std::size_t(position) * DigitKey::kShiftCount];
        const float best = *std::max_element(scores, scores + DigitKey::kShiftCount);
        for (int shift = 0; shift < DigitKey::kShiftCount; ++shift) {
            if (scores[shift] >= best - margin)
                candidates[position].push_back(shift);
        }
    }
    return candidates;
}
