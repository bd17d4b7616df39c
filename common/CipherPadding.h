// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The cipher tool's padding: a plain text shorter than `length` is filled
// up with `character` before it is enciphered, so that such a message is
// `length` characters long. The analysis reads such messages with this rule.
namespace CipherPadding {

constexpr qsizetype length = 64;
constexpr char character = '.';

// The text as the cipher tool enciphers it.
inline QByteArray padded(QByteArray text)
{
    if (text.size() < length)
        text.append(length - text.size(), character);
    return text;
}

}
