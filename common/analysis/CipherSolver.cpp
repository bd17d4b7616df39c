// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CipherSolver.h"

#include "DigitKey.h"
#include "PeriodFinder.h"
#include "ShiftSuggester.h"
#include "Transposition.h"

namespace CipherSolver {

Solution solve(const QByteArray& cipherText, SearchLimits limits)
{
    Solution solution;
    solution.ranking = PeriodFinder(EnglishModel::standard(), limits).rank(cipherText);
    if (solution.ranking.isEmpty()) {
        solution.refusal = QStringLiteral("the text is empty, so there is nothing to analyse.");
        return solution;
    }
    const PeriodScore& best = solution.ranking.first();
    solution.period = best.period;
    solution.decodeSteps = best.decodeSteps;
    QByteArray text = cipherText;
    for (int step = 0; step < best.decodeSteps; ++step)
        text = Transposition::decode(text);
    const ShiftSuggester::Suggestion suggestion
        = ShiftSuggester(EnglishModel::standard(), {}, limits).best(text, best.period);
    solution.shifts = suggestion.shifts;
    solution.mirrored = suggestion.mirrored;
    solution.halfLength = suggestion.halfLength;
    solution.paddingDots = suggestion.paddingDots;
    for (int shift : solution.shifts)
        solution.key += char('0' + shift);
    const DigitKey::Outcome outcome = DigitKey::decipher(text, solution.shifts);
    if (outcome.ok())
        solution.plainText = outcome.text;
    else
        solution.refusal = DigitKey::faultNote(outcome);
    return solution;
}

}
