// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TripleLattice.h"

#include "CandidateShifts.h"

#include <limits>

namespace {

constexpr float minusInfinity = -std::numeric_limits<float>::infinity();

}

TripleLattice::TripleLattice(const EnglishModel& model, QByteArrayView text, int period, float margin)
    : m_period(period)
    , m_candidates(candidateShifts(model, text, period, margin))
    , m_terms(period)
{
    scoreTriples(model, text);
}

float TripleLattice::term(int position, int a, int b, int c) const
{
    return m_terms[position][(std::size_t(a) * count(position - 1) + b) * count(position) + c];
}

// The first character is scored alone and the second after the first; both
// scores go to every combination of the positions before them.
void TripleLattice::scoreTriples(const EnglishModel& model, QByteArrayView text)
{
    const uchar* codes = reinterpret_cast<const uchar*>(text.data());
    for (int j = 0; j < m_period; ++j) {
        const std::vector<int>& first = m_candidates[(j + m_period - 2) % m_period];
        const std::vector<int>& second = m_candidates[(j + m_period - 1) % m_period];
        const std::vector<int>& third = m_candidates[j];
        Table& table = m_terms[j];
        table.assign(first.size() * second.size() * third.size(), 0.0f);
        for (qsizetype i = j; i < text.size(); i += m_period) {
            float* cell = table.data();
            for (int a : first) {
                for (int b : second) {
                    for (int c : third) {
                        if (i >= 2)
                            *cell++ += model.triple(codes[i - 2] - a, codes[i - 1] - b, codes[i] - c);
                        else if (i == 1)
                            *cell++ += model.next(codes[0] - b, codes[1] - c);
                        else
                            *cell++ += model.single(codes[0] - c);
                    }
                }
            }
        }
    }
}

// The best score around the ring with positions 0 and 1 held at the
// candidates first and second; with back, also the choices that led to it.
float TripleLattice::ringBest(int first, int second, std::vector<std::vector<int>>* back) const
{
    // state[b * count(j) + c]: positions j - 1 and j at candidates b and c
    std::vector<float> state(std::size_t(count(0)) * count(1), minusInfinity);
    std::vector<float> next;
    state[std::size_t(first) * count(1) + second] = 0.0f;
    for (int j = 2; j < m_period; ++j) {
        const int before2 = count(j - 2);
        const int before1 = count(j - 1);
        const int here = count(j);
        next.assign(std::size_t(before1) * here, minusInfinity);
        int* choices = nullptr;
        if (back) {
            (*back)[j].assign(next.size(), 0);
            choices = (*back)[j].data();
        }
        const float* terms = m_terms[j].data();
        for (int a = 0; a < before2; ++a) {
            for (int b = 0; b < before1; ++b) {
                const float before = state[std::size_t(a) * before1 + b];
                if (before == minusInfinity)
                    continue;
                const float* row = terms + (std::size_t(a) * before1 + b) * here;
                float* cells = &next[std::size_t(b) * here];
                for (int c = 0; c < here; ++c) {
                    const float score = before + row[c];
                    if (score > cells[c]) {
                        cells[c] = score;
                        if (choices)
                            choices[std::size_t(b) * here + c] = a;
                    }
                }
            }
        }
        state.swap(next);
    }
    float best = minusInfinity;
    const int last = m_period - 1;
    for (int b = 0; b < count(last - 1); ++b) {
        for (int c = 0; c < count(last); ++c) {
            const float before = state[std::size_t(b) * count(last) + c];
            const float score = before + term(0, b, c, first) + term(1, c, first, second);
            if (score > best) {
                best = score;
                if (back)
                    (*back)[0] = {b, c};
            }
        }
    }
    return best;
}

QList<int> TripleLattice::bestShifts() const
{
    float best = minusInfinity;
    int bestFirst = 0;
    int bestSecond = 0;
    for (int first = 0; first < count(0); ++first) {
        for (int second = 0; second < count(1); ++second) {
            const float score = ringBest(first, second, nullptr);
            if (score > best) {
                best = score;
                bestFirst = first;
                bestSecond = second;
            }
        }
    }
    std::vector<std::vector<int>> back(m_period);
    ringBest(bestFirst, bestSecond, &back);
    std::vector<int> chosen(m_period, 0);
    chosen[0] = bestFirst;
    chosen[1] = bestSecond;
    chosen[m_period - 2] = back[0][0];
    chosen[m_period - 1] = back[0][1];
    for (int j = m_period - 1; j >= 3; --j)
        chosen[j - 2] = back[j][std::size_t(chosen[j - 1]) * count(j) + chosen[j]];
    QList<int> shifts;
    for (int j = 0; j < m_period; ++j)
        shifts.append(m_candidates[j][chosen[j]]);
    return shifts;
}
