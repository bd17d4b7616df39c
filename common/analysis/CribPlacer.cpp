// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CribPlacer.h"

#include "CandidateShifts.h"
#include "DigitKey.h"
#include "KeyBeam.h"
#include "KeyRefiner.h"
#include "ShiftLattice.h"
#include "TiedLattice.h"
#include "TripleLattice.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr float candidateMargin = 40.0f;
constexpr int shiftCount = DigitKey::kShiftCount;

// Per period, places beyond this many (a very short crib fits almost
// anywhere) are not completed: those whose fixed shifts alone read worst go.
constexpr int mostPlacesPerPeriod = 64;

// The places that rank best after the first completion are completed again
// from more starts; below this many characters per key position the beam's
// free keys are among them, as in the free key search.
constexpr std::size_t placesWithEveryStart = 8;
// From this many characters per key position on, the free keys settle
// nearly every shift, and the exact search under the crib's shifts (whose
// cost grows with the text) adds nothing.
constexpr qsizetype exactBelowPerPosition = 16;
constexpr qsizetype beamBelowPerPosition = 4;
constexpr int beamWidth = 100;
constexpr int beamKeys = 3;

// The key positions numbered from the crib's first one on, so that the
// lattice's first unknowns are the fixed shifts and close its ring.
std::vector<int> unknownsFrom(int first, int period)
{
    std::vector<int> unknownOf(period);
    for (int position = 0; position < period; ++position)
        unknownOf[position] = (position - first + period) % period;
    return unknownOf;
}

double freeDigitCost(const std::vector<bool>& fixed)
{
    return double(std::count(fixed.begin(), fixed.end(), false)) * std::log(10.0);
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

bool CribPlacer::fixesKey(const QByteArray& cipherText, const QByteArray& crib, qsizetype position, int period,
                          QList<int>& shifts, std::vector<bool>& fixed) const
{
    fixed.assign(period, false);
    for (qsizetype k = 0; k < crib.size(); ++k) {
        const int shift = int(uchar(cipherText[position + k])) - int(uchar(crib[k]));
        if (shift < 0 || shift >= shiftCount)
            return false;
        const int keyPosition = int((position + k) % period);
        if (fixed[keyPosition] && shifts[keyPosition] != shift)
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
    std::vector<Found> found;
    for (int period : periods) {
        if (period < 1)
            continue;
        KeyRefiner refiner(m_model, cipherText, period);
        for (Fit& fit : fitsOf(cipherText, crib, period, refiner)) {
            refiner.setFixed(fit.fixed);
            const QList<int> shifts = refiner.refined(fit.shifts);
            const double score = refiner.score(shifts) - freeDigitCost(fit.fixed);
            found.push_back({{fit.position, period, shifts, score}, std::move(fit)});
        }
    }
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
            freeKeysOfPeriod[period] = freeKeys(cipherText, period);
        deepen(cipherText, found[k], freeKeysOfPeriod[period]);
    }
    std::stable_sort(found.begin(), found.end(), byScore);
    QList<CribPlace> places;
    for (std::size_t k = 0; k < found.size() && places.size() < count; ++k)
        places.append(found[k].place);
    return places;
}

// Per period, the places where the crib fits, with the pair lattice's key
// and the crib's shifts put in; the best mostPlacesPerPeriod of them.
std::vector<CribPlacer::Fit> CribPlacer::fitsOf(const QByteArray& cipherText, const QByteArray& crib, int period,
                                                KeyRefiner& refiner) const
{
    const QList<int> start = ShiftLattice(m_model, cipherText, period, candidateMargin).bestShifts();
    std::vector<Fit> fits;
    for (qsizetype position = 0; position + crib.size() <= cipherText.size(); ++position) {
        Fit fit{position, start, {}, 0};
        if (!fixesKey(cipherText, crib, position, period, fit.shifts, fit.fixed))
            continue;
        fit.score = refiner.score(fit.shifts);
        fits.push_back(std::move(fit));
    }
    std::stable_sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.score > b.score; });
    fits.resize(std::min(fits.size(), std::size_t(mostPlacesPerPeriod)));
    return fits;
}

void CribPlacer::deepen(const QByteArray& cipherText, Found& found, const QList<QList<int>>& freeStarts) const
{
    const int period = found.place.period;
    const Fit& fit = found.fit;
    KeyRefiner refiner(m_model, cipherText, period);
    refiner.setFixed(fit.fixed);
    QList<QList<int>> starts;
    if (cipherText.size() < exactBelowPerPosition * period)
        starts << completed(cipherText, fit.position, period, fit.shifts, fit.fixed);
    for (const QList<int>& freeStart : freeStarts)
        starts << withFixed(freeStart, fit.shifts, fit.fixed);
    for (const QList<int>& start : starts) {
        const QList<int> shifts = refiner.refined(start);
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
