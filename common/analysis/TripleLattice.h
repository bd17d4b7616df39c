// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnglishModel.h"

#include <QByteArrayView>
#include <QList>

#include <vector>

// Like ShiftLattice, but every character is scored after the two before it,
// so the shifts of three neighbouring key positions are scored together; the
// best key over the ring of positions is found exactly, with the shifts of
// two neighbouring positions as the state. For periods of 3 and more.
class TripleLattice {
public:
    TripleLattice(const EnglishModel& model, QByteArrayView text, int period, float margin);

    QList<int> bestShifts() const;

private:
    using Table = std::vector<float>;

    void scoreTriples(const EnglishModel& model, QByteArrayView text);
    int count(int position) const { return int(m_candidates[(position + m_period) % m_period].size()); }
    float term(int position, int a, int b, int c) const;
    float ringBest(int first, int second, std::vector<std::vector<int>>* back) const;

    int m_period;
    std::vector<std::vector<int>> m_candidates;
    // Per key position j, the summed score of its characters for each
    // combination of candidates of positions j - 2, j - 1 and j.
    std::vector<Table> m_terms;
};
