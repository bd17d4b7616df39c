// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The digit-key cipher: character i of a text is raised (encipher) or lowered
// (decipher) by shift value ((i - 1) mod p) + 1 of p shift values.
namespace DigitKey {

// A key has 1 to 57 characters; each one adds eight bits to the strength the
// programs show ("456 Bit Encryption" for the longest key).
constexpr int kLongestPeriod = 57;
constexpr int kBitsPerKeyCharacter = 8;
// The digits "0" to "9" give the shifts 0 to 9.
constexpr int kShiftCount = 10;

enum class Fault { None, NoKey, CodeOutOfRange };

struct Outcome {
    QByteArray text;           // the result; the input's length when there is no fault
    Fault fault = Fault::None;
    qsizetype faultPosition = 0; // 1-based text position of the first code outside 0 to 255
    bool ok() const { return fault == Fault::None; }
};

// The shift value of a key character: its code minus 48 ("0" to "9" give 0 to 9).
int shiftValue(char keyCharacter);
QList<int> shiftValues(const QByteArray& key);

// Both refuse the whole text, changing nothing, when there are no shift
// values or when a new code would leave 0 to 255.
Outcome encipher(const QByteArray& text, const QList<int>& shifts);
Outcome decipher(const QByteArray& text, const QList<int>& shifts);

// A sentence for the status bar that says why a command changed nothing.
QString faultNote(const Outcome& outcome);

}
