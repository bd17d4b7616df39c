// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaddingShape.h"

#include "CipherPadding.h"
#include "DigitKey.h"

#include <algorithm>
#include <vector>

namespace {

// Walks back from the end of a full-length message, fixing the shift each supposed padding
// character implies, until one contradicts the shape or the range.
constexpr int leastDots = 4;

}

PaddingShape PaddingShape::of(QByteArrayView cipherText, int period)
{
    if (cipherText.size() != CipherPadding::length || period < 1)
        return {};
    std::vector<int> lowest(period, 255);
    for (qsizetype i = 0; i < cipherText.size(); ++i)
        lowest[i % period] = std::min(lowest[i % period], int(uchar(cipherText[i])));
    PaddingShape padding{0, KeyShape(period)};
    // At least one character of the plain text is not padding.
    for (qsizetype i = cipherText.size() - 1; i >= 1; --i) {
        const int position = int(i % period);
        const int shift = int(uchar(cipherText[i])) - int(uchar(CipherPadding::character));
        // A lowest code of 3 in a position rules out shift 4 there. fix() comes last because it
        // changes the shape.
        if (shift < 0 || shift >= DigitKey::kShiftCount || shift > lowest[position]
            || !padding.shape.fix(position, shift))
            break;
        ++padding.dots;
    }
    // Too short a run also drops its fixed shifts, leaving a shape of period 0.
    if (padding.dots < leastDots)
        return {};
    return padding;
}
