// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PeriodScore.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Breaks a digit-key ciphertext in one step, as a user would at the
// workbench: the best key period, the Transposition Decode steps it asks for,
// the suggested shift of every key position, and the text deciphered with them.
struct Solution {
    QList<PeriodScore> ranking; // best first; empty for an empty text
    int period = 0;
    int decodeSteps = 0;
    QList<int> shifts;   // one per key position, 0 to 9
    QByteArray key;      // the shifts as digits
    QByteArray plainText;
    QString refusal;     // why there is no plain text; empty when there is
};

namespace CipherSolver {

Solution solve(const QByteArray& cipherText);

}
