// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The 256 codes in order: the text that every round-trip test starts from.
inline QByteArray everyCode()
{
    QByteArray codes;
    for (int code = 0; code < 256; ++code)
        codes += char(code);
    return codes;
}
