// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeySearch.h"

#include "KeyBeam.h"
#include "KeyRefiner.h"
#include "KeySearchPlan.h"
#include "KeySearchTuning.h"
#include "ParallelWork.h"
#include "RingSearch.h"

#include <limits>
#include <optional>
#include <vector>

using namespace KeySearchTuning;

KeySearch::KeySearch(const EnglishModel& model, QByteArrayView text, KeySearchParts parts, SearchLimits limits)
    : m_model(model)
    , m_text(text)
    , m_parts(parts)
    , m_limits(limits)
{
}

QList<int> KeySearch::freeRingKey(int period) const
{
    return RingSearch(m_model, m_text, KeyShape(period), candidateMarginFor(m_text.size(), period), 2).best().key;
}

QList<QList<int>> KeySearch::freeStarts(int period) const
{
    QList<QList<int>> starts;
    if (period >= 3)
        starts << freeRingKey(period);
    // The beam joins in only when the text is short for the period. A period below 3 with a longer
    // text therefore yields no starts at all.
    if (m_text.size() < beamBelowPerPosition * period)
        starts += beamStarts(KeyShape(period));
    return starts;
}

// The beam's keys, with the share of the work of one refinement.
QList<QList<int>> KeySearch::beamStarts(const KeyShape& shape) const
{
    // A negative limit means no limit and must not be divided: -1 / 5 is 0 in whole numbers, which
    // would leave a budget of nothing.
    const qint64 share = m_limits.characters < 0 ? SearchLimits::unlimited : m_limits.characters / (beamKeys + 1);
    return KeyBeam(m_model, m_text, shape).best(beamWidth, beamKeys, WorkBudget(share, m_limits.cancel));
}

KeySearch::Key KeySearch::best(const KeyShape& shape, const QList<QList<int>>& furtherStarts, Scoring scoring) const
{
    const KeySearchPlan plan = KeySearchPlan::of(m_text.size(), shape, m_parts);
    const float margin = candidateMarginFor(m_text.size(), shape.period());
    // The starts come most promising first: on a tie the earlier one wins.
    QList<QList<int>> starts;
    if (plan.tripleRing)
        starts << RingSearch(m_model, m_text, shape, margin, 2).best().key;
    if (plan.pairRing)
        starts << RingSearch(m_model, m_text, shape, margin, 1).best().key;
    if (plan.beam)
        starts += beamStarts(shape);
    if (plan.freeStarts) {
        // The free key's exact search, and the beam kept to the fixed shifts.
        if (shape.period() >= 3)
            starts << freeRingKey(shape.period());
        if (m_text.size() < beamBelowPerPosition * shape.period())
            starts += beamStarts(shape);
    }
    // The caller's starts go last, so they lose a tie against those found here.
    return bestOf(shape, starts + furtherStarts, scoring);
}

KeySearch::Key KeySearch::bestOf(const KeyShape& shape, const QList<QList<int>>& starts, Scoring scoring) const
{
    const KeySearchPlan plan = KeySearchPlan::of(m_text.size(), shape, m_parts);
    QList<QList<int>> unique;
    for (const QList<int>& start : starts) {
        // Starts are compared after being fitted to the shape, so those that become equal by it
        // are refined once and don't thin out the budget.
        const QList<int> fitted = shape.conformed(start);
        if (!unique.contains(fitted))
            unique << fitted;
    }
    if (unique.isEmpty())
        return {};
    // A lone start with no refinement has nothing to be compared with, so scoring is skipped. The
    // NaN score makes every ordered comparison false; a caller that needs a number must ask for
    // another scoring.
    if (scoring == Scoring::whenCompared && unique.size() == 1 && !plan.refine)
        return {unique.front(), std::numeric_limits<double>::quiet_NaN()};
    // The limit is split evenly over the distinct starts: 1000 characters over 4 starts gives 250
    // each.
    const qint64 share = m_limits.characters < 0 ? SearchLimits::unlimited
                                                 : m_limits.characters / std::max<qint64>(1, unique.size());
    // Sized beforehand so that each task writes only its own slot, and results stay in the order
    // of the starts whichever worker ends first.
    std::vector<Key> ends(unique.size());
    // One refiner for each worker: its remembered scores serve every start it takes.
    std::vector<std::optional<KeyRefiner>> refiners(static_cast<std::size_t>(parallelThreads()));
    forEachInParallel(int(unique.size()), [&](int k, int worker) {
        std::optional<KeyRefiner>& refiner = refiners[std::size_t(worker)];
        // Built on a worker's first start, so a worker that gets none costs nothing. Refiners are
        // not shared between workers.
        if (!refiner) {
            refiner.emplace(m_model, m_text, shape);
            refiner->setPairMoves(plan.pairMoves);
        }
        const QList<int> end = plan.refine ? refiner->refined(unique[k], WorkBudget(share, m_limits.cancel)) : unique[k];
        // Unrefined starts are scored by the refiner too, which keeps all ends on one scale.
        ends[k] = {end, refiner->score(end)};
    });
    std::size_t best = 0;
    for (std::size_t k = 1; k < ends.size(); ++k) {
        // Strictly greater keeps the earlier start on a tie: scores -2.1, -1.8, -1.8 choose the
        // second.
        if (ends[k].score > ends[best].score)
            best = k;
    }
    return ends[best];
}
