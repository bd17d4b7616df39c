// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"

namespace DigitKey {
namespace {

// The shifts repeat along the text: with shifts 3 and 1, "ABC" enciphers to "DCF". The first code
// outside 0 to 255 ends the work, and the partial result is dropped.
Outcome shifted(const QByteArray& text, const QList<int>& shifts, int direction)
{
    if (shifts.isEmpty())
        return {QByteArray(), Fault::NoKey, 0};
    QByteArray result(text.size(), Qt::Uninitialized);
    const qsizetype period = shifts.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Through uchar, codes from 128 up count as positive. 250 raised by 9 gives 259 and is a
        // fault; it does not wrap round to 3.
        const qint64 code = qint64(uchar(text[i])) + qint64(direction) * shifts[i % period];
        if (code < 0 || code > 255)
            return {QByteArray(), Fault::CodeOutOfRange, i + 1};
        result[i] = char(code);
    }
    return {result, Fault::None, 0};
}

}

int shiftValue(char keyCharacter)
{
    // No range is checked: "A" gives 17 and "/" gives -1.
    return int(uchar(keyCharacter)) - 48;
}

QList<int> shiftValues(const QByteArray& key)
{
    QList<int> values;
    values.reserve(key.size());
    for (char ch : key)
        values.append(shiftValue(ch));
    return values;
}

Outcome encipher(const QByteArray& text, const QList<int>& shifts)
{
    return shifted(text, shifts, +1);
}

// Undoes encipher when given the same shifts.
Outcome decipher(const QByteArray& text, const QList<int>& shifts)
{
    return shifted(text, shifts, -1);
}

QString faultNote(const Outcome& outcome)
{
    switch (outcome.fault) {
    case Fault::None:
        return QString();
    case Fault::NoKey:
        return QStringLiteral("There is no key; nothing was changed.");
    case Fault::CodeOutOfRange:
        // The position is already 1-based and is shown as it stands.
        return QStringLiteral("Character %L1 would get a code outside 0 to 255; nothing was changed.")
            .arg(outcome.faultPosition);
    }
    return QString();
}

}
