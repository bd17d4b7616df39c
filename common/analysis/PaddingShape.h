// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeyShape.h"

#include <QByteArrayView>

// The cipher tool pads a plain text shorter than 64 characters with dots to
// 64 before enciphering. For a message of that length, the most of its last
// characters that can be such dots under a period (each a shift of 0 to 9
// above a dot, the shifts of one key position agreeing, none lowering
// another character of its position below code 0), and the shape with the
// shifts they give fixed. No dots when fewer than four fit: a text may end
// in a few characters that a key would lower to dots.
//
// Under that reading the dots are certain, so only the text before them is
// scored, and every key digit costs log 10 as under any other reading: a
// fixed digit for the chance that a key gives the dots at all, a free one
// for the choice among the keys.
struct PaddingShape {
    int dots = 0;
    KeyShape shape;

    static PaddingShape of(QByteArrayView cipherText, int period);

    // The text before the dots.
    QByteArrayView scored(QByteArrayView cipherText) const { return cipherText.first(cipherText.size() - dots); }
    // Log 10 for each digit of the key.
    double digitCost() const { return KeyShape(shape.period()).freeDigitCost(); }
};
