// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleTexts.h"

#include "DigitKey.h"

namespace SampleTexts {

// Builds fixed texts of exactly kLength characters without any randomness, so that every run works
// on the same input; the ciphertext is made from the prose.
QByteArray prose(int lineLength)
{
    const QByteArray words[] = {"the", "cipher", "at", "noon", "river", "and", "a", "ledger", "bridge", "wait"};
    QByteArray plain;
    int line = 0;
    for (int i = 0; plain.size() < kLength; ++i) {
        // The i / 3 term shifts the cycle as it goes: the first words are 0, 7, 4 and 2.
        const QByteArray& word = words[(i * 7 + i / 3) % 10];
        plain += word;
        line += int(word.size()) + 1;
        // The break follows the word that passes the limit, so lines run slightly over lineLength.
        if (lineLength > 0 && line > lineLength) {
            plain += "\r\n";
            line = 0;
        } else {
            plain += ' ';
        }
    }
    // The last word or line break may overshoot.
    plain.truncate(kLength);
    return plain;
}

QByteArray ciphertext()
{
    return DigitKey::encipher(prose(70), DigitKey::shiftValues("3141592653589793")).text;
}

QByteArray lineWithoutBlanks()
{
    QByteArray line(kLength, Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i)
        line[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"[i % 62];
    return line;
}

}
