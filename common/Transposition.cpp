// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Transposition.h"

namespace Transposition {
namespace {
// Riffles the two halves of a text together and takes them apart again. The halves alternate in
// code(), while decode() sends even indexes to the front and odd ones behind them.
constexpr char kPad = '.';
}

QByteArray code(const QByteArray& text)
{
    const QByteArray even = text.size() % 2 == 0 ? text : text + kPad;
    const qsizetype half = even.size() / 2;
    QByteArray result(even.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < half; ++i) {
        result[2 * i] = even[i];
        result[2 * i + 1] = even[half + i];
    }
    return result;
}

QByteArray decode(const QByteArray& text)
{
    // Rounded up, as an odd length has one more even index: with 5 characters, index 3 goes to 3 +
    // 1 = 4.
    const qsizetype odd = (text.size() + 1) / 2;
    QByteArray result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype target = i % 2 == 0 ? i / 2 : odd + i / 2;
        result[target] = text[i];
    }
    return result;
}

}
