// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// RingSearch's best key (max-sum); the sums over keys are in RingSearch.cpp.

#include "RingSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double minusInfinity = -std::numeric_limits<double>::infinity();

// No particular combination of the held steps' candidates.
constexpr std::ptrdiff_t anyHold = -1;

// Far more than the rounding of the sums along a run in doubles, relative
// to their size.
constexpr double roundingSlack = 1e-9;

// Twice the rounding of one float addition, relative to its size: a step's
// table of the terms that need the held steps sums its terms in floats.
constexpr double floatRounding = 1.0 / double(1 << 23);

}

namespace {

// One step of the best-score pass: next[(from % keep) * here + c] is the
// best of state[from] + local[from * here + c] (+ held[...]) over from, the
// earliest from winning a tie; choices, where given, records from / keep.
template <bool withHeld, bool withChoices>
void bestStep(const std::vector<double>& state, const float* local, const float* held, std::size_t here,
              std::size_t keep, double* next, int* choices)
{
    std::size_t from = 0;
    for (int earliest = 0; from < state.size(); ++earliest) {
        for (std::size_t rest = 0; rest < keep; ++rest, ++from) {
            const double before = state[from];
            if (before == minusInfinity)
                continue;
            const float* cells = local + from * here;
            const float* heldCells = withHeld ? held + from * here : nullptr;
            double* to = next + rest * here;
            int* chosen = withChoices ? choices + rest * here : nullptr;
            for (std::size_t c = 0; c < here; ++c) {
                double score = before + cells[c];
                if constexpr (withHeld)
                    score += heldCells[c];
                if constexpr (withChoices) {
                    if (score > to[c]) {
                        to[c] = score;
                        chosen[c] = earliest;
                    }
                } else {
                    to[c] = score > to[c] ? score : to[c];
                }
            }
        }
    }
}

}

// The best score with the held steps at combination hold (or at any); with
// back, the choice of each step's earliest candidate, and in last the
// state it ends in.
double RingSearch::runBest(std::ptrdiff_t hold, std::vector<std::vector<int>>* back, std::size_t* last) const
{
    std::vector<double> state(m_holderScores.size(), minusInfinity);
    for (std::size_t k = 0; k < state.size(); ++k) {
        if (hold == anyHold || std::size_t(hold) == k)
            state[k] = m_holderScores[k];
    }
    std::vector<int> shifts = holderShifts(hold == anyHold ? 0 : std::size_t(hold));
    std::vector<double> next;
    for (int step = m_holders; step < m_steps; ++step) {
        const std::size_t here = std::size_t(count(step));
        const std::size_t keep = stateSize(step - m_context + 1, step);
        const Table held = m_heldTerms[step].empty() ? Table() : tableFor(step, m_heldTerms[step], shifts);
        const float* local = m_tables[step].data();
        next.assign(keep * here, minusInfinity);
        if (back) {
            (*back)[step].assign(next.size(), 0);
            int* choices = (*back)[step].data();
            if (held.empty())
                bestStep<false, true>(state, local, nullptr, here, keep, next.data(), choices);
            else
                bestStep<true, true>(state, local, held.data(), here, keep, next.data(), choices);
        } else if (held.empty()) {
            bestStep<false, false>(state, local, nullptr, here, keep, next.data(), nullptr);
        } else {
            bestStep<true, false>(state, local, held.data(), here, keep, next.data(), nullptr);
        }
        state.swap(next);
    }
    const auto best = std::max_element(state.begin(), state.end());
    if (last)
        *last = std::size_t(best - state.begin());
    return *best;
}

// For each combination of the held steps, a score no run with them held
// can beat: their own terms, the best the local tables give from them on
// (one pass backward), and each of the terms that need them at its best.
std::vector<double> RingSearch::holdBounds() const
{
    std::vector<double> ahead(stateSize(m_steps - m_context, m_steps), 0.0);
    std::vector<double> before;
    for (int step = m_steps - 1; step >= m_holders; --step) {
        const std::size_t here = std::size_t(count(step));
        const std::size_t keep = stateSize(step - m_context + 1, step);
        const Table& local = m_tables[step];
        before.assign(local.size() / here, minusInfinity);
        for (std::size_t from = 0; from < before.size(); ++from) {
            const double* to = &ahead[(from % keep) * here];
            const float* cells = &local[from * here];
            for (std::size_t c = 0; c < here; ++c)
                before[from] = std::max(before[from], cells[c] + to[c]);
        }
        ahead.swap(before);
    }
    std::vector<double> bounds(m_holderScores.size());
    for (std::size_t hold = 0; hold < bounds.size(); ++hold) {
        bounds[hold] = m_holderScores[hold] + ahead[hold];
        std::vector<int> shifts = holderShifts(hold);
        for (const std::vector<Term>& terms : m_heldTerms) {
            for (const Term& term : terms)
                bounds[hold] += m_weight * bestTermScore(term, shifts);
        }
    }
    return bounds;
}

// The best score of a term over the candidates of its steps that are not
// held (shifts holds the held ones).
float RingSearch::bestTermScore(const Term& term, std::vector<int>& shifts) const
{
    int free[3];
    int frees = 0;
    for (int k = 0; k < term.length; ++k) {
        if (term.steps[k] >= m_holders && std::find(free, free + frees, term.steps[k]) == free + frees)
            free[frees++] = term.steps[k];
    }
    int pick[3] = {};
    float best = -std::numeric_limits<float>::infinity();
    while (true) {
        for (int f = 0; f < frees; ++f)
            shifts[free[f]] = m_candidates[free[f]][pick[f]];
        best = std::max(best, termScore(term, shifts.data()));
        int f = 0;
        while (f < frees && ++pick[f] == count(free[f]))
            pick[f++] = 0;
        if (f == frees)
            return best;
    }
}

// The combination of the held steps with the best run, the earliest on a
// tie. The combinations are run best bound first; once a bound falls
// short of the best run so far by more than rounding could account for,
// none of the rest can beat it. The bound adds each term's best in
// doubles where a run adds a step's terms in floats first: that rounding
// grows with the terms of a step and, the scores being logs of
// probabilities, with the run's score at most.
std::ptrdiff_t RingSearch::bestHold() const
{
    std::size_t mostTerms = 0;
    for (const std::vector<Term>& terms : m_heldTerms)
        mostTerms = std::max(mostTerms, terms.size());
    const double slack = roundingSlack + double(mostTerms + 2) * floatRounding;
    const std::vector<double> bounds = holdBounds();
    std::vector<std::size_t> order(bounds.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return bounds[a] > bounds[b]; });
    std::ptrdiff_t best = anyHold;
    double top = minusInfinity;
    for (std::size_t hold : order) {
        if (best != anyHold && bounds[hold] < top - slack * (1.0 + std::abs(top)))
            break;
        const double score = runBest(std::ptrdiff_t(hold), nullptr, nullptr);
        if (best == anyHold || score > top || (score == top && std::ptrdiff_t(hold) < best)) {
            top = score;
            best = std::ptrdiff_t(hold);
        }
    }
    return best;
}

RingSearch::Best RingSearch::best() const
{
    if (m_steps == 0)
        return {};
    const std::ptrdiff_t hold = holds() ? bestHold() : anyHold;
    std::vector<std::vector<int>> back(m_steps);
    std::size_t state = 0;
    const double score = runBest(hold, &back, &state);
    // The final state holds the last steps' candidates; each step's choice
    // gives the candidate of the step `context` before it.
    std::vector<int> chosen(m_steps, 0);
    const int firstOfState = m_steps - m_holders;
    std::size_t rest = state;
    for (int step = m_steps - 1; step >= firstOfState; --step) {
        chosen[step] = int(rest % std::size_t(count(step)));
        rest /= std::size_t(count(step));
    }
    for (int step = m_steps - 1; step >= m_holders; --step) {
        const std::size_t keep = stateSize(step - m_context + 1, step);
        const int earliest = back[step][state];
        chosen[step - m_context] = earliest;
        state = std::size_t(earliest) * keep + state / std::size_t(count(step));
    }
    std::vector<int> shiftOfUnknown(m_steps);
    for (int step = 0; step < m_steps; ++step)
        shiftOfUnknown[m_unknownOfStep[step]] = m_candidates[step][chosen[step]];
    return {m_shape.keyOf(shiftOfUnknown), score / m_weight};
}

