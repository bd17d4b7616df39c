// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DigitKey.h"

#include <QtGlobal>

#include <algorithm>

// A doubled key: its digits followed by their reverse, cut at the longest
// key period, as the cipher tool makes one from the digits the user types.
namespace DoubledKey {

// The digit (0-based) that key position `position` repeats in a doubled key
// of halfLength digits: positions i and 2 * halfLength - 1 - i share one.
constexpr int sourceOf(int position, int halfLength)
{
    return position < halfLength ? position : 2 * halfLength - 1 - position;
}

// The doubled key of digits (any list of characters or shifts).
template <class Digits>
Digits of(Digits digits)
{
    const int half = int(digits.size());
    digits.resize(std::min<qsizetype>(2 * qsizetype(half), DigitKey::kLongestPeriod));
    for (int position = half; position < int(digits.size()); ++position)
        digits[position] = digits[sourceOf(position, half)];
    return digits;
}

// Whether digits are the doubled key of their first halfLength digits.
template <class Digits>
bool isDoubled(const Digits& digits, int halfLength)
{
    for (int position = halfLength; position < int(digits.size()); ++position) {
        if (digits[position] != digits[sourceOf(position, halfLength)])
            return false;
    }
    return true;
}

}
