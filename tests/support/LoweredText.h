// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The text with every code lowered by the value, wrapping below 0 as a byte
// does: what the viewer's lowering must give.
inline QByteArray lowered(const QByteArray& text, int value)
{
    QByteArray result = text;
    for (char& ch : result)
        ch = char(uchar(ch) - value);
    return result;
}
