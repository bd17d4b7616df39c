// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RingSearch.h"

#include "LogSum.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double minusInfinity = -std::numeric_limits<double>::infinity();

// No particular combination of the held steps' candidates.
constexpr std::ptrdiff_t anyHold = -1;

}

RingSearch::RingSearch(const EnglishModel& model, QByteArrayView text, const KeyShape& shape, float margin,
                       int context, float weight)
    : RingSearch(model, text, shape, shape.candidates(model, text, margin), context, weight)
{
}

RingSearch::RingSearch(const EnglishModel& model, QByteArrayView text, const KeyShape& shape,
                       std::vector<std::vector<int>> candidates, int context, float weight)
    : m_model(model)
    , m_text(text)
    , m_shape(shape)
    , m_context(std::clamp(context, 1, 2))
    , m_weight(weight)
    , m_steps(shape.unknownCount())
    , m_holders(std::min(m_context, m_steps))
{
    if (m_steps == 0)
        return;
    orderSteps(shape);
    m_candidates.resize(m_steps);
    for (int step = 0; step < m_steps; ++step)
        m_candidates[step] = std::move(candidates[m_unknownOfStep[step]]);
    placeTerms();
}

// A key of unknowns of their own is turned so that it starts at its first
// fixed position: the held steps then have one candidate each.
void RingSearch::orderSteps(const KeyShape& shape)
{
    const int period = shape.period();
    m_stepOfPosition.resize(period);
    m_unknownOfStep.resize(m_steps);
    int first = 0;
    if (!shape.hasTies()) {
        for (int position = 0; position < period; ++position) {
            if (shape.isFixed(shape.unknownOf(position))) {
                first = position;
                break;
            }
        }
    }
    for (int position = 0; position < period; ++position) {
        const int step = shape.hasTies() ? shape.unknownOf(position) : (position - first + period) % period;
        m_stepOfPosition[position] = step;
        m_unknownOfStep[step] = shape.unknownOf(position);
    }
}

// A character's term goes to the step of its latest unknown; where its
// other unknowns lie further back than the context and are not held, its
// oldest codes are left out.
void RingSearch::placeTerms()
{
    const int period = m_shape.period();
    std::vector<std::vector<Term>> localTerms(m_steps);
    for (std::vector<Term>& terms : localTerms)
        terms.reserve(std::size_t(m_text.size() / m_steps) + 1);
    m_heldTerms.assign(m_steps, {});
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        Term term;
        term.index = i;
        term.length = int(std::min<qsizetype>(i, m_context)) + 1;
        while (true) {
            for (int k = 0; k < term.length; ++k)
                term.steps[k] = m_stepOfPosition[(i - term.length + 1 + k) % period];
            const int top = *std::max_element(term.steps, term.steps + term.length);
            const auto near = [&](int s) { return s >= top - m_context; };
            const auto nearOrHeld = [&](int s) { return near(s) || s < m_holders; };
            if (top < m_holders) {
                m_holderTerms.push_back(term);
                break;
            }
            if (std::all_of(term.steps, term.steps + term.length, near)) {
                localTerms[top].push_back(term);
                break;
            }
            if (std::all_of(term.steps, term.steps + term.length, nearOrHeld)) {
                m_heldTerms[top].push_back(term);
                break;
            }
            --term.length;
        }
    }
    std::vector<int> shifts(m_steps, 0);
    m_tables.assign(m_steps, {});
    for (int step = m_holders; step < m_steps; ++step)
        m_tables[step] = tableFor(step, localTerms[step], shifts);
    m_holderScores.assign(stateSize(0, m_holders), 0.0);
    for (std::size_t hold = 0; hold < m_holderScores.size(); ++hold) {
        const std::vector<int> held = holderShifts(hold);
        for (const Term& term : m_holderTerms)
            m_holderScores[hold] += m_weight * termScore(term, held.data());
    }
}

float RingSearch::termScore(const Term& term, const int* shifts) const
{
    int codes[3];
    const qsizetype first = term.index - term.length + 1;
    for (int k = 0; k < term.length; ++k)
        codes[k] = int(uchar(m_text[first + k])) - shifts[term.steps[k]];
    if (term.length == 3)
        return m_model.triple(codes[0], codes[1], codes[2]);
    if (term.length == 2)
        return m_model.next(codes[0], codes[1]);
    return m_model.single(codes[0]);
}

// The number of combinations of the candidates of steps from to to - 1.
std::size_t RingSearch::stateSize(int from, int to) const
{
    std::size_t size = 1;
    for (int step = from; step < to; ++step)
        size *= std::size_t(count(step));
    return size;
}

// The shifts of the held steps in their combination hold (the first step
// the most significant digit), the other steps at 0.
std::vector<int> RingSearch::holderShifts(std::size_t hold) const
{
    std::vector<int> shifts(m_steps, 0);
    for (int step = m_holders - 1; step >= 0; --step) {
        shifts[step] = m_candidates[step][hold % std::size_t(count(step))];
        hold /= std::size_t(count(step));
    }
    return shifts;
}

// The weighed score of the terms for every combination of candidates of
// steps step - context to step (the earliest the most significant digit);
// shifts holds those of the held steps where a term needs them.
RingSearch::Table RingSearch::tableFor(int step, const std::vector<Term>& terms, std::vector<int>& shifts) const
{
    const int from = step - m_context;
    Table table(stateSize(from, step + 1), 0.0f);
    if (terms.empty())
        return table;
    const std::vector<int> kept = shifts;
    const std::vector<int>& last = m_candidates[step];
    const std::size_t here = last.size();
    std::vector<float> sums(here);
    // The earlier steps' candidates in turn, and for each the last step's
    // in one sweep: a term whose last code alone takes the last step's shift
    // reads its earlier codes once (and, after one code, one row of the
    // model's pairs). The sums add up in the terms' order as cell by cell.
    for (std::size_t prefix = 0; prefix < table.size() / here; ++prefix) {
        std::size_t rest = prefix;
        for (int s = step - 1; s >= from; --s) {
            shifts[s] = m_candidates[s][rest % std::size_t(count(s))];
            rest /= std::size_t(count(s));
        }
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (const Term& term : terms) {
            const int before = term.length - 1;
            const bool lastAlone = term.steps[before] == step
                && std::none_of(term.steps, term.steps + before, [step](int s) { return s == step; });
            if (!lastAlone) {
                for (std::size_t c = 0; c < here; ++c) {
                    shifts[step] = last[c];
                    sums[c] += termScore(term, shifts.data());
                }
                continue;
            }
            const qsizetype first = term.index - before;
            int codes[2] = {};
            for (int k = 0; k < before; ++k)
                codes[k] = int(uchar(m_text[first + k])) - shifts[term.steps[k]];
            const int code = int(uchar(m_text[term.index]));
            if (before == 0) {
                for (std::size_t c = 0; c < here; ++c)
                    sums[c] += m_model.single(code - last[c]);
            } else if (before == 1) {
                const float* row = m_model.nextRow(codes[0]);
                for (std::size_t c = 0; c < here; ++c)
                    sums[c] += row[code - last[c] - EnglishModel::lowestCode];
            } else {
                for (std::size_t c = 0; c < here; ++c)
                    sums[c] += m_model.triple(codes[0], codes[1], code - last[c]);
            }
        }
        for (std::size_t c = 0; c < here; ++c)
            table[prefix * here + c] = m_weight * sums[c];
    }
    shifts = kept;
    return table;
}

bool RingSearch::holds() const
{
    return std::any_of(m_heldTerms.begin(), m_heldTerms.end(), [](const std::vector<Term>& t) { return !t.empty(); });
}

// Sums over the ring in plain probabilities: each table taken relative to
// its best, the running sums scaled back to 1 after every step, the scales
// added up as logs. Where that underflows, the sum is taken in logs.
RingSearch::Shares RingSearch::localShares() const
{
    Shares local;
    local.of.resize(m_steps);
    local.best.assign(m_steps, 0.0f);
    for (int step = m_holders; step < m_steps; ++step) {
        const Table& table = m_tables[step];
        const float best = *std::max_element(table.begin(), table.end());
        local.best[step] = best;
        local.of[step].resize(table.size());
        for (std::size_t k = 0; k < table.size(); ++k)
            local.of[step][k] = std::exp(double(table[k]) - best);
    }
    return local;
}

// next[(from % keep) * here + c] is the sum over from, in ascending order,
// of state[from] * factors[from * here + c] (in logs: their log-sum). A
// state of nothing (0, or minus infinity in logs) adds nothing.
void RingSearch::sumStep(const std::vector<double>& state, const std::vector<double>& factors, std::size_t here,
                         std::size_t keep, bool inLogs, std::vector<double>& next)
{
    next.assign(keep * here, inLogs ? minusInfinity : 0.0);
    for (std::size_t from = 0; from < state.size(); ++from) {
        const double before = state[from];
        if (before == (inLogs ? minusInfinity : 0.0))
            continue;
        const double* factor = &factors[from * here];
        double* to = &next[(from % keep) * here];
        if (inLogs) {
            for (std::size_t c = 0; c < here; ++c)
                to[c] = logAdd(to[c], before + factor[c]);
        } else {
            for (std::size_t c = 0; c < here; ++c)
                to[c] += before * factor[c];
        }
    }
}

double RingSearch::runSum(std::ptrdiff_t hold, bool inLogs, const Shares& local) const
{
    double offset = 0;
    std::vector<double> state(m_holderScores.size(), inLogs ? minusInfinity : 0.0);
    double top = minusInfinity;
    for (std::size_t k = 0; k < state.size(); ++k) {
        if (hold == anyHold || std::size_t(hold) == k)
            top = std::max(top, m_holderScores[k]);
    }
    for (std::size_t k = 0; k < state.size(); ++k) {
        if (hold == anyHold || std::size_t(hold) == k)
            state[k] = inLogs ? m_holderScores[k] : std::exp(m_holderScores[k] - top);
    }
    if (!inLogs)
        offset = top;
    std::vector<int> shifts = holderShifts(hold == anyHold ? 0 : std::size_t(hold));
    std::vector<double> next;
    for (int step = m_holders; step < m_steps; ++step) {
        const std::size_t here = std::size_t(count(step));
        const std::size_t keep = stateSize(step - m_context + 1, step);
        // Only a step with terms that need the held steps, or a sum in logs,
        // takes its table afresh.
        const bool fresh = inLogs || !m_heldTerms[step].empty();
        std::vector<double> ownShares;
        float best = local.best[step];
        if (fresh) {
            Table table = m_tables[step];
            if (!m_heldTerms[step].empty()) {
                const Table held = tableFor(step, m_heldTerms[step], shifts);
                for (std::size_t k = 0; k < table.size(); ++k)
                    table[k] += held[k];
            }
            best = *std::max_element(table.begin(), table.end());
            ownShares.resize(table.size());
            for (std::size_t k = 0; k < table.size(); ++k)
                ownShares[k] = inLogs ? double(table[k]) : std::exp(double(table[k]) - best);
        }
        sumStep(state, fresh ? ownShares : local.of[step], here, keep, inLogs, next);
        state.swap(next);
        if (!inLogs) {
            double sum = 0;
            for (double v : state)
                sum += v;
            if (!(sum > 0) || !std::isfinite(sum))
                return runSum(hold, true, local);
            for (double& v : state)
                v /= sum;
            offset += best + std::log(sum);
        }
    }
    if (inLogs)
        return logSum(state);
    double sum = 0;
    for (double v : state)
        sum += v;
    return offset + std::log(sum);
}

double RingSearch::logEvidence() const
{
    if (m_steps == 0)
        return 0;
    const Shares local = localShares();
    std::vector<double> parts;
    if (holds()) {
        for (std::size_t hold = 0; hold < m_holderScores.size(); ++hold)
            parts.push_back(runSum(std::ptrdiff_t(hold), false, local));
    } else {
        parts.push_back(runSum(anyHold, false, local));
    }
    return logSum(parts) - m_shape.freeDigitCost();
}
