// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PuzzleMaker.h"

#include "DigitKey.h"
#include "Numbers.h"
#include "RandomSource.h"

namespace {

// The five numbers of a puzzle, in the order they are drawn: each is a fresh
// uniform value times its scale plus its offset, rounded half to even.
struct NumberRange {
    double scale;
    double offset;
};

constexpr NumberRange kNumberRanges[] = {
    {11111, 0},
    {10000, 2},
    {10000, 2},
    {10000, 1},
    {10000, 1},
};

}

PuzzleMaker::PuzzleMaker(RandomSource& random) : m_random(random) { }

// The decimal texts of the five numbers, joined in the order of drawing.
QByteArray PuzzleMaker::drawDigits()
{
    QByteArray digits;
    for (const NumberRange& range : kNumberRanges) {
        const double number = Numbers::roundHalfEven(m_random.next() * range.scale + range.offset);
        digits += QByteArray::number(qint64(number));
    }
    return digits;
}

// The first 16 digits with every "0" made a "2", so that every character is
// raised by 1 to 9. Small numbers can leave fewer than 16 digits; then the
// five numbers are drawn again.
QByteArray PuzzleMaker::drawKey()
{
    QByteArray digits = drawDigits();
    while (digits.size() < kKeyLength)
        digits = drawDigits();
    return digits.left(kKeyLength).replace('0', '2');
}

QString PuzzleMaker::cipherText()
{
    if (!m_ready)
        return notReadyNote();
    const auto outcome = DigitKey::encipher(m_text, DigitKey::shiftValues(drawKey()));
    if (!outcome.ok())
        return DigitKey::faultNote(outcome);
    m_text = outcome.text;
    m_ready = false;
    return QString();
}

QString PuzzleMaker::notReadyNote()
{
    return QStringLiteral("Cipher Text works once for each puzzle: press Erase Text to start the next one.");
}

void PuzzleMaker::eraseText()
{
    m_text.clear();
    m_ready = true;
}
