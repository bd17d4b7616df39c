// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CribPlacer.h"

#include "DigitKey.h"
#include "KeyRefiner.h"
#include "KeySearch.h"
#include "KeySearchPlan.h"
#include "KeySearchTuning.h"
#include "ParallelWork.h"
#include "RingSearch.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace KeySearchTuning;

// The smallest code at each key position of the message: a shift above it
// would lower that character below code 0, so no key of the message has it.
std::vector<int> lowestCodes(const QByteArray& cipherText, int period)
{
    std::vector<int> lowest(period, 255);
    for (qsizetype i = 0; i < cipherText.size(); ++i)
        lowest[i % period] = std::min(lowest[i % period], int(uchar(cipherText[i])));
    return lowest;
}

// The shape the crib gives at position, or none where it cannot stand there.
std::optional<KeyShape> cribShape(const QByteArray& cipherText, const QByteArray& crib, qsizetype position,
                                  const std::vector<int>& lowest)
{
    const int period = int(lowest.size());
    const auto shiftAt = [&](qsizetype k) { return int(uchar(cipherText[position + k])) - int(uchar(crib[k])); };
    // Most places fail on a shift out of range; that check alone is cheap.
    for (qsizetype k = 0; k < crib.size(); ++k) {
        const int shift = shiftAt(k);
        if (shift < 0 || shift >= DigitKey::kShiftCount)
            return std::nullopt;
    }
    KeyShape shape(period);
    for (qsizetype k = 0; k < crib.size(); ++k) {
        const int shift = shiftAt(k);
        const int keyPosition = int((position + k) % period);
        if (shift > lowest[keyPosition] || !shape.fix(keyPosition, shift))
            return std::nullopt;
    }
    return shape;
}

// The positions whose shift the shape fixes.
std::vector<bool> fixedPositions(const KeyShape& shape)
{
    std::vector<bool> fixed(shape.period());
    for (int position = 0; position < shape.period(); ++position)
        fixed[position] = shape.isFixed(shape.unknownOf(position));
    return fixed;
}

// Where the free key is right nearly everywhere, a place whose shifts differ
// from it reads worse for every shift that differs: only the places with the
// fewest such shifts are kept, before any is scored (a short crib fits
// hundreds of places of a long message under every period).
template <class Fit>
void keepAgreeing(std::vector<Fit>& fits, const QList<int>& start)
{
    const auto differing = [&start](const Fit& fit) {
        int count = 0;
        for (qsizetype position = 0; position < start.size(); ++position)
            count += fit.shifts[position] != start[position];
        return count;
    };
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t k = 0; k < fits.size(); ++k)
        order.emplace_back(differing(fits[k]), k);
    std::stable_sort(order.begin(), order.end());
    order.resize(std::min<std::size_t>(order.size(), mostAgreeingPlaces));
    std::vector<Fit> kept;
    for (const auto& [count, k] : order)
        kept.push_back(std::move(fits[k]));
    fits = std::move(kept);
}

}

CribPlacer::CribPlacer(const EnglishModel& model, SearchLimits limits)
    : m_model(model)
    , m_limits(limits)
{
}

QList<CribPlace> CribPlacer::place(const QByteArray& cipherText, const QByteArray& crib, const QList<int>& periods,
                                   int count, const KeyLocks& locks) const
{
    if (crib.isEmpty() || crib.size() > cipherText.size())
        return {};
    // The crib is looked for in the whole message; the searches and the
    // scores read its start, which settles the key.
    const QByteArray scored = cipherText.left(settlingLength);
    std::vector<Fit> fits = bestFits(cipherText, scored, crib, periods, locks);
    forEachInParallel(int(fits.size()), [&](int k) { complete(scored, fits[k]); });
    const auto byScore = [](const Fit& a, const Fit& b) { return a.score > b.score; };
    std::stable_sort(fits.begin(), fits.end(), byScore);
    // The places that rank best are searched again from every start: the
    // free keys of the key search, with the crib's shifts put in, sometimes
    // refine to a better key than the exact search under the crib's shifts.
    const int deepened = std::min<int>(int(fits.size()), placesWithEveryStart);
    std::map<int, QList<QList<int>>> freeStartsOfPeriod;
    for (int k = 0; k < deepened; ++k)
        freeStartsOfPeriod[fits[k].shape.period()];
    std::vector<int> periodsDeepened;
    for (const auto& [period, unused] : freeStartsOfPeriod)
        periodsDeepened.push_back(period);
    const KeySearch search(m_model, scored, {}, m_limits);
    forEachInParallel(int(periodsDeepened.size()), [&](int k) {
        freeStartsOfPeriod.at(periodsDeepened[k]) = search.freeStarts(periodsDeepened[k]);
    });
    forEachInParallel(deepened, [&](int k) { deepen(scored, fits[k], freeStartsOfPeriod.at(fits[k].shape.period())); });
    std::stable_sort(fits.begin(), fits.end(), byScore);
    QList<CribPlace> places;
    if (m_limits.cancelled())
        return places;
    for (std::size_t k = 0; k < fits.size() && places.size() < count; ++k)
        places.append({fits[k].position, fits[k].shape.period(), fits[k].shifts, fits[k].score});
    return places;
}

// The places of the whole message where the crib fits under a period, with
// the pair search's free key and the crib's shifts put in, scored on the
// scored start as the places are ranked in the end.
std::vector<CribPlacer::Fit> CribPlacer::fitsOfPeriod(const QByteArray& cipherText, const QByteArray& scored,
                                                      const QByteArray& crib, int period, const KeyLocks& locks) const
{
    const KeyShape free(period);
    const QList<int> start = RingSearch(m_model, scored, free, candidateMarginFor(scored.size(), period), 1).best().key;
    const std::vector<int> lowest = lowestCodes(cipherText, period);
    std::vector<Fit> fits;
    for (qsizetype position = 0; position + crib.size() <= cipherText.size() && !m_limits.cancelled(); ++position) {
        std::optional<KeyShape> shape = cribShape(cipherText, crib, position, lowest);
        if (shape)
            shape = locks.appliedTo(*shape);
        if (shape)
            fits.push_back({position, *shape, shape->conformed(start), 0});
    }
    if (KeySearchPlan::settled(scored.size(), period))
        keepAgreeing(fits, start);
    KeyRefiner refiner(m_model, scored, free);
    const double startScore = refiner.score(start);
    for (Fit& fit : fits)
        fit.score = refiner.scoreChanged(startScore, fit.shifts, fixedPositions(fit.shape)) - fit.shape.freeDigitCost();
    return fits;
}

// The best mostPlacesCompleted places over every period, grouped by period.
std::vector<CribPlacer::Fit> CribPlacer::bestFits(const QByteArray& cipherText, const QByteArray& scored,
                                                  const QByteArray& crib, const QList<int>& periods,
                                                  const KeyLocks& locks) const
{
    std::vector<int> tried;
    for (int period : periods) {
        if (period >= 1 && std::find(tried.begin(), tried.end(), period) == tried.end())
            tried.push_back(period);
    }
    std::vector<std::vector<Fit>> ofPeriod(tried.size());
    forEachInParallel(int(tried.size()),
                      [&](int k) { ofPeriod[k] = fitsOfPeriod(cipherText, scored, crib, tried[k], locks); });
    std::vector<Fit> fits;
    for (std::vector<Fit>& periodFits : ofPeriod)
        std::move(periodFits.begin(), periodFits.end(), std::back_inserter(fits));
    std::stable_sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.score > b.score; });
    fits.resize(std::min<std::size_t>(fits.size(), mostPlacesCompleted));
    std::stable_sort(fits.begin(), fits.end(),
                     [](const Fit& a, const Fit& b) { return a.shape.period() < b.shape.period(); });
    return fits;
}

// The place's key refined around the crib's shifts; on a settled text the
// free key with the crib's shifts stands as it is.
void CribPlacer::complete(const QByteArray& scored, Fit& fit) const
{
    if (m_limits.cancelled() || KeySearchPlan::settled(scored.size(), fit.shape.period()))
        return;
    const KeySearch search(m_model, scored, {}, m_limits);
    const KeySearch::Key key = search.bestOf(fit.shape, {fit.shifts});
    fit.shifts = key.shifts;
    fit.score = key.score - fit.shape.freeDigitCost();
}

void CribPlacer::deepen(const QByteArray& scored, Fit& fit, const QList<QList<int>>& freeStarts) const
{
    if (m_limits.cancelled())
        return;
    const KeySearch search(m_model, scored, {}, m_limits);
    const bool settled = KeySearchPlan::settled(scored.size(), fit.shape.period());
    // On a settled text the exact search under the crib's shifts adds
    // nothing to the free keys with them put in.
    QList<QList<int>> starts = freeStarts;
    if (!settled) {
        const float margin = candidateMarginFor(scored.size(), fit.shape.period());
        starts.prepend(RingSearch(m_model, scored, fit.shape, margin, 2).best().key);
    }
    const KeySearch::Key key = search.bestOf(fit.shape, starts);
    const double score = key.score - fit.shape.freeDigitCost();
    if (score > fit.score) {
        fit.shifts = key.shifts;
        fit.score = score;
    }
}
