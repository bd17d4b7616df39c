// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RingMarginals.h"

#include "LogSum.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double minusInfinity = -std::numeric_limits<double>::infinity();
constexpr std::ptrdiff_t anyHold = -1;

// Scales values (plain or logs) to sum to 1; gives the log of their sum,
// or minus infinity where that cannot be done in plain numbers.
double normalize(std::vector<double>& values, bool inLogs)
{
    if (inLogs) {
        const double total = logSum(values);
        if (std::isfinite(total)) {
            for (double& v : values)
                v -= total;
        }
        return total;
    }
    double sum = 0;
    for (double v : values)
        sum += v;
    if (!(sum > 0) || !std::isfinite(sum))
        return minusInfinity;
    for (double& v : values)
        v /= sum;
    return std::log(sum);
}

}

std::vector<RingMarginals::Shares> RingMarginals::ofUnknowns() const
{
    const RingSearch& r = m_search;
    std::vector<Shares> shares(r.m_steps, Shares{});
    if (r.m_steps == 0)
        return shares;
    const RingSearch::Shares local = r.localShares();
    std::vector<Pass> passes;
    if (r.holds()) {
        for (std::size_t hold = 0; hold < r.m_holderScores.size(); ++hold)
            passes.push_back(run(std::ptrdiff_t(hold), false, local));
    } else {
        passes.push_back(run(anyHold, false, local));
    }
    double top = minusInfinity;
    for (const Pass& pass : passes)
        top = std::max(top, pass.logTotal);
    for (const Pass& pass : passes) {
        const double weight = std::exp(pass.logTotal - top);
        if (!(weight > 0))
            continue;
        for (int step = 0; step < r.m_steps; ++step) {
            Shares& of = shares[r.m_unknownOfStep[step]];
            for (int k = 0; k < r.count(step); ++k)
                of[r.m_candidates[step][k]] += weight * pass.perStep[step][k];
        }
    }
    for (Shares& of : shares) {
        double sum = 0;
        for (double v : of)
            sum += v;
        for (double& v : of)
            v = sum > 0 ? v / sum : 0;
    }
    return shares;
}

// A step's factors with the terms that need the held steps at shifts: its
// table relative to its best (in logs, as it is), the best in *best.
std::vector<double> RingMarginals::freshFactors(int step, const std::vector<int>& shifts, bool inLogs,
                                                double* best) const
{
    const RingSearch& r = m_search;
    std::vector<float> table = r.m_tables[step];
    if (!r.m_heldTerms[step].empty()) {
        std::vector<int> held = shifts;
        const std::vector<float> heldTable = r.tableFor(step, r.m_heldTerms[step], held);
        for (std::size_t k = 0; k < heldTable.size(); ++k)
            table[k] += heldTable[k];
    }
    *best = inLogs ? 0.0 : double(*std::max_element(table.begin(), table.end()));
    std::vector<double> factors(table.size());
    for (std::size_t k = 0; k < table.size(); ++k)
        factors[k] = inLogs ? double(table[k]) : std::exp(double(table[k]) - *best);
    return factors;
}

// The candidate of step in a state over the steps up to last (the
// earliest the most significant digit).
int RingMarginals::digitOf(std::size_t state, int step, int last) const
{
    const RingSearch& r = m_search;
    return int((state / r.stateSize(step + 1, last + 1)) % std::size_t(r.count(step)));
}

// The forward pass keeps each step's state, scaled to sum to 1 (the scales
// added up as logs give the total); the backward pass meets it step by
// step, and their product is the share of each state among all keys. In
// plain numbers each table is taken relative to its best; where that
// underflows the pass is done again in logs.
// The steps without terms that need the held steps share their factors
// in plain numbers (local) across every combination of the held steps.
RingMarginals::Pass RingMarginals::run(std::ptrdiff_t hold, bool inLogs, const RingSearch::Shares& local) const
{
    const RingSearch& r = m_search;
    const int last = r.m_steps - 1;
    const int first = r.m_holders - 1; // the step whose state holds every held step
    const std::vector<int> shifts = r.holderShifts(hold == anyHold ? 0 : std::size_t(hold));
    std::vector<std::vector<double>> forward(r.m_steps);
    std::vector<std::vector<double>> ownFactors(r.m_steps);
    std::vector<const std::vector<double>*> factors(r.m_steps, nullptr);
    Pass pass;

    std::vector<double> state(r.m_holderScores.size(), minusInfinity);
    for (std::size_t k = 0; k < state.size(); ++k) {
        if (hold == anyHold || std::size_t(hold) == k)
            state[k] = r.m_holderScores[k];
    }
    if (!inLogs) {
        const double top = *std::max_element(state.begin(), state.end());
        for (double& v : state)
            v = std::exp(v - top);
        pass.logTotal = top;
    }
    pass.logTotal += normalize(state, inLogs);
    forward[first] = state;
    for (int step = r.m_holders; step <= last; ++step) {
        const std::size_t here = std::size_t(r.count(step));
        const std::size_t keep = r.stateSize(step - r.m_context + 1, step);
        double best = local.best[step];
        if (inLogs || !r.m_heldTerms[step].empty()) {
            ownFactors[step] = freshFactors(step, shifts, inLogs, &best);
            factors[step] = &ownFactors[step];
        } else {
            factors[step] = &local.of[step];
        }
        std::vector<double> next;
        RingSearch::sumStep(state, *factors[step], here, keep, inLogs, next);
        const double scale = normalize(next, inLogs);
        if (!std::isfinite(scale)) {
            if (!inLogs)
                return run(hold, true, local);
            pass.logTotal = minusInfinity;
            return pass;
        }
        pass.logTotal += best + scale;
        state = std::move(next);
        forward[step] = state;
    }

    pass.perStep.assign(r.m_steps, {});
    std::vector<double> backward(forward[last].size(), inLogs ? 0.0 : 1.0);
    const auto share = [&](int step, int upTo) {
        std::vector<double> product(backward.size());
        for (std::size_t s = 0; s < product.size(); ++s)
            product[s] = inLogs ? forward[step][s] + backward[s] : forward[step][s] * backward[s];
        if (inLogs) {
            const double total = logSum(product);
            for (double& v : product)
                v = std::exp(v - total);
        } else {
            normalize(product, false);
        }
        for (int k = upTo; k <= step; ++k) {
            pass.perStep[k].assign(std::size_t(r.count(k)), 0.0);
            for (std::size_t s = 0; s < product.size(); ++s)
                pass.perStep[k][std::size_t(digitOf(s, k, step))] += product[s];
        }
    };
    for (int step = last; step >= r.m_holders; --step) {
        share(step, step);
        const std::size_t here = std::size_t(r.count(step));
        const std::size_t keep = r.stateSize(step - r.m_context + 1, step);
        std::vector<double> before(forward[step - 1].size(), inLogs ? minusInfinity : 0.0);
        for (std::size_t from = 0; from < before.size(); ++from) {
            const std::size_t row = from * here;
            const std::size_t to = (from % keep) * here;
            for (std::size_t c = 0; c < here; ++c) {
                if (inLogs)
                    before[from] = logAdd(before[from], (*factors[step])[row + c] + backward[to + c]);
                else
                    before[from] += (*factors[step])[row + c] * backward[to + c];
            }
        }
        if (!std::isfinite(normalize(before, inLogs)) && !inLogs)
            return run(hold, true, local);
        backward = std::move(before);
    }
    share(first, 0);
    return pass;
}
