// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

// A place where a known piece of the plain text may stand in a ciphertext:
// its first character's index, the key period, the whole key that then reads
// best (a shift 0 to 9 per key position) and how well the message reads
// with it (natural log, less the cost of the key's free digits).
struct CribPlace {
    qsizetype position = 0;
    int period = 0;
    QList<int> shifts;
    double score = 0;
};
