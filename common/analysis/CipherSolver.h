// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PeriodScore.h"
#include "PositionConfidence.h"
#include "ShiftSuggester.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Breaks a digit-key ciphertext in one step, as a user would at the
// workbench: the best key period, the Transposition Decode steps it asks for,
// the suggested shift of every key position, and the text deciphered with them.
struct Solution {
    QList<PeriodScore> ranking; // best first; empty for an empty text
    int period = 0;
    int decodeSteps = 0;
    QList<int> shifts;   // one per key position, 0 to 9
    bool mirrored = false; // the key is a doubled one of halfLength digits (ShiftSuggester::Suggestion)
    int halfLength = 0;
    int paddingDots = 0;   // the last characters read as the cipher tool's padding
    QList<PositionConfidence> confidence; // per key position (KeyConfidence::ofSuggestion)
    QByteArray key;      // the shifts as digits
    QByteArray plainText;
    QString refusal;     // why there is no plain text; empty when there is
};

namespace CipherSolver {

// The period ranking and the key search, each on every core; the same
// text and limits give the same solution on any machine. locks maps key
// positions (from 0) to the shifts the key keeps there; a lock beyond the
// period found is refused.
Solution solve(const QByteArray& cipherText, SearchLimits limits = ShiftSuggester::defaultLimits(),
               const QMap<int, int>& locks = {});

}
