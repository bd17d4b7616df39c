// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Numbers.h"

#include <cmath>

namespace Numbers {
namespace {

bool isSkipped(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n';
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}

double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

double leadingNumber(QByteArrayView text)
{
    double sign = 1;
    double value = 0;
    // The weight of the last digit read after the period; it reaches 0 after a few
    // hundred decimals, so it cannot also tell whether the period was read.
    double scale = 1;
    bool afterPoint = false;
    bool signAllowed = true;
    for (char ch : text) {
        if (isSkipped(ch))
            continue;
        if (signAllowed && (ch == '-' || ch == '+')) {
            sign = ch == '-' ? -1 : 1;
        } else if (isDigit(ch)) {
            const int digit = ch - '0';
            if (afterPoint) {
                scale /= 10;
                value += digit * scale;
            } else {
                value = value * 10 + digit;
            }
        } else if (ch == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
        signAllowed = false;
    }
    return sign * value;
}

}
