// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnglishModel.h"

#include <QByteArrayView>
#include <QList>

#include <vector>

// The best key of a digit-key ciphertext when key positions share their
// shift or have a known one: each key position takes the shift of one of a
// few unknowns (a doubled key: position i and its mirror image share one; a
// known word: the positions it covers have a single candidate). As in
// TripleLattice every character is scored after the two before it, and the
// search is exact: over the unknowns in their order, with the shifts of two
// neighbouring unknowns as the state and, where a character closes the ring
// through them, unknowns 0 and 1 held at each pair of their candidates in
// turn.
//
// The unknowns must be numbered so that the three codes of every character
// belong to unknowns at most two apart, or to unknown 0 or 1 (which closes a
// ring); a character that does not fit is scored after fewer codes.
class TiedLattice {
public:
    // unknownOf: for each key position, its unknown (0 to count - 1);
    // candidates: for each unknown, the shifts it may take.
    TiedLattice(const EnglishModel& model, QByteArrayView text, std::vector<int> unknownOf,
                std::vector<std::vector<int>> candidates);

    // The best shift of every unknown, and the key's score (natural log).
    std::vector<int> bestShifts() const { return m_best; }
    // The same key position by position.
    QList<int> bestKey() const;
    double bestScore() const { return m_bestScore; }

private:
    // A character with the unknowns of its codes, oldest first.
    struct Term {
        qsizetype index = 0;
        int length = 0;
        int unknowns[3] = {};
    };
    using Table = std::vector<float>;

    void placeTerms(QByteArrayView text);
    bool fits(const Term& term, int step) const;
    float termScore(const Term& term, const int* shifts) const;
    Table stepTable(int step, const std::vector<Term>& terms, std::vector<int>& shifts) const;
    float search(int first, int second, std::vector<std::vector<int>>* back) const;
    void solve();
    int count(int unknown) const { return int(m_candidates[unknown].size()); }

    const EnglishModel& m_model;
    QByteArrayView m_text;
    int m_period;
    std::vector<int> m_unknownOf;
    std::vector<std::vector<int>> m_candidates;
    int m_count;
    std::vector<Term> m_fixedTerms;              // on unknowns 0 and 1 alone
    std::vector<std::vector<Term>> m_heldTerms;  // per step, those that also need unknown 0 or 1 held
    std::vector<Table> m_tables;                 // per step, over unknowns step - 2, step - 1 and step
    std::vector<int> m_best;
    double m_bestScore = 0;
};
