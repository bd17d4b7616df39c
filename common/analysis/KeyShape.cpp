// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyShape.h"

#include "DigitKey.h"
#include "DoubledKey.h"

#include <algorithm>
#include <cmath>

// Builds and queries the map from key positions to unknowns that a key search works on. Two arrays
// carry the state: one gives each position its unknown, the other gives each unknown its fixed
// shift, with -1 for free. Doubled keys change the map while they are built; after that, fixing a
// shift alters only the second array. The queries then read both to fit a key to the shape or to
// list likely shifts. A negative period counts as 0.
KeyShape::KeyShape(int period)
    : m_unknownOf(std::max(period, 0))
    , m_fixedShift(std::max(period, 0), -1)
{
    for (int position = 0; position < this->period(); ++position)
        m_unknownOf[position] = position;
}

// Where every position past the half repeats one of the half (a doubled
// key is never cut shorter than its half), the half's positions are the
// unknowns, numbered as tie() would number them; built at once, since the
// period ranking and Suggest Shifts build one for every half length.
KeyShape KeyShape::doubled(int period, int halfLength)
{
    KeyShape shape(period);
    // This direct path needs the half to reach at least the middle of the period; with a shorter
    // half the positions are tied one at a time.
    if (halfLength < period && 2 * halfLength >= period) {
        for (int position = halfLength; position < period; ++position)
            shape.m_unknownOf[position] = DoubledKey::sourceOf(position, halfLength);
        // Cuts the array from period to halfLength entries, because its size is what
        // unknownCount() and hasTies() go by.
        shape.m_fixedShift.assign(std::size_t(halfLength), -1);
        return shape;
    }
    for (int position = halfLength; position < period; ++position)
        shape.tie(position, DoubledKey::sourceOf(position, halfLength));
    return shape;
}

std::vector<int> KeyShape::halfLengths(int period)
{
    std::vector<int> halves;
    if (period == DigitKey::kLongestPeriod) {
        // Rounding up keeps twice the half at or above the period, which the direct path of
        // doubled() asks for.
        for (int half = (period + 1) / 2; half < period; ++half)
            halves.push_back(half);
    } else if (period % 2 == 0 && period >= 4) {
        halves.push_back(period / 2);
    }
    return halves;
}

// Merges the unknown of position into that of `to` and numbers the unknowns
// again by their first position.
void KeyShape::tie(int position, int to)
{
    const int from = m_unknownOf[position];
    const int into = m_unknownOf[to];
    if (from == into)
        return;
    // A fixed shift survives the merge from either side; if both are fixed, that of `to` wins.
    const int merged = m_fixedShift[into] >= 0 ? m_fixedShift[into] : m_fixedShift[from];
    // The fixed shifts are held by position meanwhile, since the old unknown numbers stop being
    // valid below. With period 4, tie(2, 1) turns 0 1 2 3 into 0 1 1 3, then renumbers it to 0 1 1
    // 2 with three unknowns.
    std::vector<int> fixedOfPosition(period());
    for (int p = 0; p < period(); ++p) {
        if (m_unknownOf[p] == from)
            m_unknownOf[p] = into;
        fixedOfPosition[p] = m_unknownOf[p] == into ? merged : m_fixedShift[m_unknownOf[p]];
    }
    std::vector<int> renumbered(period(), -1);
    std::vector<int> fixedShift;
    for (int p = 0; p < period(); ++p) {
        int& number = renumbered[m_unknownOf[p]];
        if (number < 0) {
            number = int(fixedShift.size());
            fixedShift.push_back(fixedOfPosition[p]);
        }
        m_unknownOf[p] = number;
    }
    m_fixedShift = fixedShift;
}

bool KeyShape::fix(int position, int shift)
{
    int& fixed = m_fixedShift[m_unknownOf[position]];
    if (fixed >= 0 && fixed != shift)
        return false;
    fixed = shift;
    return true;
}

int KeyShape::freeCount() const
{
    return int(std::count(m_fixedShift.begin(), m_fixedShift.end(), -1));
}

double KeyShape::freeDigitCost() const
{
    return freeCount() * std::log(double(DigitKey::kShiftCount));
}

std::vector<int> KeyShape::positionsOf(int unknown) const
{
    std::vector<int> positions;
    for (int position = 0; position < period(); ++position) {
        if (m_unknownOf[position] == unknown)
            positions.push_back(position);
    }
    return positions;
}

QList<int> KeyShape::keyOf(const std::vector<int>& shiftOfUnknown) const
{
    QList<int> key;
    for (int unknown : m_unknownOf)
        key.append(shiftOfUnknown[unknown]);
    return key;
}

QList<int> KeyShape::conformed(QList<int> key) const
{
    // Here -1 means not yet set, so the first position of an unknown decides and later ones are
    // overruled: with unknowns 0 1 1 0, all free, the key 3 7 2 5 becomes 3 7 7 3. The key needs
    // at least period() digits.
    std::vector<int> shiftOfUnknown(unknownCount(), -1);
    for (int position = 0; position < period(); ++position) {
        int& shift = shiftOfUnknown[m_unknownOf[position]];
        if (shift < 0)
            shift = isFixed(m_unknownOf[position]) ? m_fixedShift[m_unknownOf[position]] : key[position];
    }
    return keyOf(shiftOfUnknown);
}

std::vector<std::vector<int>> KeyShape::candidates(const EnglishModel& model, QByteArrayView text, float margin) const
{
    const int count = unknownCount();
    std::vector<float> scores(std::size_t(count) * DigitKey::kShiftCount, 0.0f);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Positions sharing an unknown add to one row, so their characters are weighed together. A
        // text that is not empty needs a period above 0 for the remainder.
        float* row = &scores[std::size_t(m_unknownOf[i % period()]) * DigitKey::kShiftCount];
        for (int shift = 0; shift < DigitKey::kShiftCount; ++shift)
            row[shift] += model.single(int(uchar(text[i])) - shift);
    }
    std::vector<std::vector<int>> likely(count);
    for (int unknown = 0; unknown < count; ++unknown) {
        if (isFixed(unknown)) {
            likely[unknown] = {m_fixedShift[unknown]};
            continue;
        }
        const float* row = &scores[std::size_t(unknown) * DigitKey::kShiftCount];
        const float best = *std::max_element(row, row + DigitKey::kShiftCount);
        for (int shift = 0; shift < DigitKey::kShiftCount; ++shift) {
            // With a margin of 0 or more the best shift itself passes, so no list is empty. For a
            // best of -30 and a margin of 2, -31.5 stays and -32.5 goes.
            if (row[shift] >= best - margin)
                likely[unknown].push_back(shift);
        }
    }
    return likely;
}
