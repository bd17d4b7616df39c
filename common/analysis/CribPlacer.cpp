// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CribPlacer.h"

#include "CandidateShifts.h"
#include "DigitKey.h"
#include "KeyBeam.h"
#include "KeyRefiner.h"
#include "KeySearchTuning.h"
#include "ShiftLattice.h"
#include "TiedLattice.h"
#include "TripleLattice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace KeySearchTuning;

constexpr int shiftCount = DigitKey::kShiftCount;

// Places beyond this many, over all the periods tried, are not completed (a
// short crib fits almost anywhere, and under every period the places run
// into thousands): those whose fixed shifts alone read worst go.
constexpr std::size_t mostPlacesCompleted = 64;

// This many of the places that rank best after the first completion are
// completed again from more starts: the exact search under the crib's shifts
// and the free keys of the other searches, with the crib's shifts put in.
constexpr std::size_t placesWithEveryStart = 8;
// Under a period with settledFromPerPosition characters per key position or
// more, the places are ranked with the lattices' keys as they stand, and only
// this many are scored: those whose shifts differ least from the lattice's
// key.
constexpr std::size_t mostAgreeingPlaces = 8;

// The key positions numbered from the crib's first one on, so that the
// lattice's first unknowns are the fixed shifts and close its ring.
std::vector<int> unknownsFrom(int first, int period)
{
    std::vector<int> unknownOf(period);
    for (int position = 0; position < period; ++position)
        unknownOf[position] = (position - first + period) % period;
    return unknownOf;
}

bool settled(const QByteArray& cipherText, int period)
{
    return cipherText.size() >= settledFromPerPosition * period;
}

double freeDigitCost(const std::vector<bool>& fixed)
{
    return double(std::count(fixed.begin(), fixed.end(), false)) * std::log(10.0);
}

// The smallest code at each key position of the message: a shift above it
// would lower that character below code 0, so no key of the message has it.
std::vector<int> lowestCodes(const QByteArray& cipherText, int period)
{
    std::vector<int> lowest(period, 255);
    for (qsizetype i = 0; i < cipherText.size(); ++i)
        lowest[i % period] = std::min(lowest[i % period], int(uchar(cipherText[i])));
    return lowest;
}

QList<int> withFixed(QList<int> shifts, const QList<int>& crib, const std::vector<bool>& fixed)
{
    for (qsizetype position = 0; position < shifts.size(); ++position) {
        if (fixed[position])
            shifts[position] = crib[position];
    }
    return shifts;
}

}

CribPlacer::CribPlacer(const EnglishModel& model)
    : m_model(model)
{
}

bool CribPlacer::fixesKey(const QByteArray& cipherText, const QByteArray& crib, qsizetype position,
                          const std::vector<int>& lowest, QList<int>& shifts, std::vector<bool>& fixed) const
{
    const int period = int(lowest.size());
    const auto shiftAt = [&](qsizetype k) { return int(uchar(cipherText[position + k])) - int(uchar(crib[k])); };
    // Most places fail on a shift out of range; that check alone is cheap.
    for (qsizetype k = 0; k < crib.size(); ++k) {
        const int shift = shiftAt(k);
        if (shift < 0 || shift >= shiftCount)
            return false;
    }
    fixed.assign(period, false);
    for (qsizetype k = 0; k < crib.size(); ++k) {
        const int shift = shiftAt(k);
        const int keyPosition = int((position + k) % period);
        if (shift > lowest[keyPosition] || (fixed[keyPosition] && shifts[keyPosition] != shift))
            return false;
        fixed[keyPosition] = true;
        shifts[keyPosition] = shift;
    }
    return true;
}

QList<CribPlace> CribPlacer::place(const QByteArray& cipherText, const QByteArray& crib, const QList<int>& periods,
                                   int count) const
{
    if (crib.isEmpty() || crib.size() > cipherText.size())
        return {};
    // The crib is looked for in the whole message; the lattices and the
    // scores read its start, which settles the key.
    const QByteArray scored = cipherText.left(settlingLength);
    std::vector<Found> found = completedPlaces(scored, bestFits(cipherText, scored, crib, periods));
    const auto byScore = [](const Found& a, const Found& b) { return a.place.score > b.place.score; };
    std::stable_sort(found.begin(), found.end(), byScore);
    // The places that rank best are completed again from more starts: on
    // a short text the exact search under the crib's shifts usually ends
    // nearest the key, and the free keys of the other searches with the
    // crib's shifts put in sometimes refine to a better one.
    std::map<int, QList<QList<int>>> freeKeysOfPeriod;
    for (std::size_t k = 0; k < found.size() && k < placesWithEveryStart; ++k) {
        const int period = found[k].place.period;
        if (!freeKeysOfPeriod.count(period))
            freeKeysOfPeriod[period] = freeKeys(scored, period);
        deepen(scored, found[k], freeKeysOfPeriod[period]);
    }
    std::stable_sort(found.begin(), found.end(), byScore);
    QList<CribPlace> places;
    for (std::size_t k = 0; k < found.size() && places.size() < count; ++k)
        places.append(found[k].place);
    return places;
}

// The places of the whole message where the crib fits under any of the
// periods, with the pair lattice's key and the crib's shifts put in, scored
// on the scored start as the places are ranked in the end; the best
// mostPlacesCompleted of them, grouped by period.
std::vector<CribPlacer::Fit> CribPlacer::bestFits(const QByteArray& cipherText, const QByteArray& scored,
                                                  const QByteArray& crib, const QList<int>& periods) const
{
    std::vector<Fit> fits;
    std::set<int> tried;
    for (int period : periods) {
        if (period < 1 || !tried.insert(period).second)
            continue;
        const QList<int> start = ShiftLattice(m_model, scored, period, candidateMargin).bestShifts();
        const std::vector<int> lowest = lowestCodes(cipherText, period);
        std::vector<Fit> periodFits;
        for (qsizetype position = 0; position + crib.size() <= cipherText.size(); ++position) {
            Fit fit{position, period, start, {}, 0};
            if (fixesKey(cipherText, crib, position, lowest, fit.shifts, fit.fixed))
                periodFits.push_back(std::move(fit));
        }
        if (periodFits.empty())
            continue;
        if (settled(scored, period))
            keepAgreeing(periodFits, start);
        KeyRefiner refiner = refinerFor(scored, period);
        const double startScore = refiner.score(start);
        for (Fit& fit : periodFits) {
            fit.score = refiner.scoreChanged(startScore, fit.shifts, fit.fixed) - freeDigitCost(fit.fixed);
            fits.push_back(std::move(fit));
        }
    }
    std::stable_sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.score > b.score; });
    fits.resize(std::min(fits.size(), mostPlacesCompleted));
    std::stable_sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.period < b.period; });
    return fits;
}

// Where the lattice's key is right nearly everywhere, a place whose shifts
// differ from it reads worse for every shift that differs: only the places
// with the fewest such shifts are kept, before any is scored (a short crib
// fits hundreds of places of a long message under every period).
void CribPlacer::keepAgreeing(std::vector<Fit>& fits, const QList<int>& start)
{
    const auto differing = [&start](const Fit& fit) {
        int count = 0;
        for (qsizetype position = 0; position < start.size(); ++position)
            count += fit.fixed[position] && fit.shifts[position] != start[position];
        return count;
    };
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t k = 0; k < fits.size(); ++k)
        order.emplace_back(differing(fits[k]), k);
    std::stable_sort(order.begin(), order.end());
    order.resize(std::min(order.size(), mostAgreeingPlaces));
    std::vector<Fit> kept;
    for (const auto& [count, k] : order)
        kept.push_back(std::move(fits[k]));
    fits = std::move(kept);
}

// Each place with the key refined around the crib's shifts; on a long text
// the pair lattice's key stands as it is.
std::vector<CribPlacer::Found> CribPlacer::completedPlaces(const QByteArray& cipherText, std::vector<Fit> fits) const
{
    std::vector<Found> found;
    std::optional<KeyRefiner> refiner;
    int refinerPeriod = 0;
    for (Fit& fit : fits) {
        if (settled(cipherText, fit.period)) {
            found.push_back({{fit.position, fit.period, fit.shifts, fit.score}, std::move(fit)});
            continue;
        }
        if (fit.period != refinerPeriod) {
            refiner.emplace(refinerFor(cipherText, fit.period));
            refinerPeriod = fit.period;
        }
        refiner->setFixed(fit.fixed);
        const QList<int> shifts = refiner->refined(fit.shifts);
        const double score = refiner->score(shifts) - freeDigitCost(fit.fixed);
        found.push_back({{fit.position, fit.period, shifts, score}, std::move(fit)});
    }
    return found;
}

KeyRefiner CribPlacer::refinerFor(const QByteArray& cipherText, int period) const
{
    KeyRefiner refiner(m_model, cipherText, period);
    refiner.setPairMoves(cipherText.size() < singleMovesFromPerPosition * period);
    return refiner;
}

void CribPlacer::deepen(const QByteArray& cipherText, Found& found, const QList<QList<int>>& freeStarts) const
{
    const int period = found.place.period;
    const Fit& fit = found.fit;
    KeyRefiner refiner = refinerFor(cipherText, period);
    refiner.setFixed(fit.fixed);
    const bool refine = !settled(cipherText, period);
    QList<QList<int>> starts;
    if (refine)
        starts << completed(cipherText, fit.position, period, fit.shifts, fit.fixed);
    for (const QList<int>& freeStart : freeStarts)
        starts << withFixed(freeStart, fit.shifts, fit.fixed);
    for (const QList<int>& start : starts) {
        const QList<int> shifts = refine ? refiner.refined(start) : start;
        const double score = refiner.score(shifts) - freeDigitCost(fit.fixed);
        if (score > found.place.score)
            found.place = {fit.position, period, shifts, score};
    }
}

// The best key with the crib's shifts fixed, under the lattice.
QList<int> CribPlacer::completed(const QByteArray& cipherText, qsizetype position, int period, const QList<int>& shifts,
                                 const std::vector<bool>& fixed) const
{
    const std::vector<std::vector<int>> likely = candidateShifts(m_model, cipherText, period, candidateMargin);
    const std::vector<int> unknownOf = unknownsFrom(int(position % period), period);
    std::vector<std::vector<int>> candidates(period);
    for (int keyPosition = 0; keyPosition < period; ++keyPosition) {
        candidates[unknownOf[keyPosition]]
            = fixed[keyPosition] ? std::vector<int>{shifts[keyPosition]} : likely[keyPosition];
    }
    return TiedLattice(m_model, cipherText, unknownOf, candidates).bestKey();
}

// The free keys of the triple lattice and of the beam (below a few
// characters per key position), as the free key search starts from them.
QList<QList<int>> CribPlacer::freeKeys(const QByteArray& cipherText, int period) const
{
    QList<QList<int>> keys;
    if (period >= 3)
        keys << TripleLattice(m_model, cipherText, period, candidateMargin).bestShifts();
    if (cipherText.size() < beamBelowPerPosition * period)
        keys += KeyBeam(m_model, cipherText, period).best(beamWidth, beamKeys);
    return keys;
}
