// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CipherSolver.h"

#include "DigitKey.h"
#include "KeyConfidence.h"
#include "PeriodFinder.h"
#include "ShiftSuggester.h"
#include "Transposition.h"

namespace CipherSolver {

// Chains the stages of the analysis, each working on what the one before found: period ranking,
// transposition decoding, locks, key search, confidence and deciphering. The decoded text, not the
// one passed in, is what the stages after decoding read. An early return keeps the fields filled
// so far and leaves the others at their defaults, with the reason in refusal.
Solution solve(const QByteArray& cipherText, SearchLimits limits, const QMap<int, int>& locks)
{
    Solution solution;
    solution.ranking = PeriodFinder(EnglishModel::standard(), limits).rank(cipherText);
    if (solution.ranking.isEmpty()) {
        solution.refusal = QStringLiteral("the text is empty, so there is nothing to analyse.");
        return solution;
    }
    // This refers into solution.ranking, so that list must not change while best is in use.
    const PeriodScore& best = solution.ranking.first();
    solution.period = best.period;
    solution.decodeSteps = best.decodeSteps;
    QByteArray text = cipherText;
    // Period and step count come from the same ranking entry, so the period applies only after
    // this many decodes.
    for (int step = 0; step < best.decodeSteps; ++step)
        text = Transposition::decode(text);
    KeyLocks keyLocks(best.period);
    for (auto lock = locks.begin(); lock != locks.end(); ++lock) {
        if (!keyLocks.lock(lock.key(), lock.value())) {
            solution.refusal = QStringLiteral("the lock at key position %1 lies beyond the key period %2; "
                                              "nothing was deciphered.")
                                   .arg(lock.key() + 1)
                                   .arg(best.period);
            return solution;
        }
    }
    const ShiftSuggester::Suggestion suggestion
        = ShiftSuggester(EnglishModel::standard(), {}, limits).best(text, best.period, keyLocks);
    solution.confidence = KeyConfidence::ofSuggestion(EnglishModel::standard(), text, suggestion, keyLocks);
    solution.shifts = suggestion.shifts;
    solution.mirrored = suggestion.mirrored;
    solution.halfLength = suggestion.halfLength;
    solution.paddingDots = suggestion.paddingDots;
    for (int shift : solution.shifts)
        solution.key += char('0' + shift);
    // The key and shifts are already stored, so they remain available even when deciphering is
    // refused.
    const DigitKey::Outcome outcome = DigitKey::decipher(text, solution.shifts);
    if (outcome.ok())
        solution.plainText = outcome.text;
    else
        solution.refusal = DigitKey::faultNote(outcome);
    return solution;
}

}
