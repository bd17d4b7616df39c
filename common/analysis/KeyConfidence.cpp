// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyConfidence.h"

#include "DigitKey.h"
#include "KeySearchTuning.h"
#include "PaddingShape.h"
#include "RingMarginals.h"
#include "RingSearch.h"

#include <algorithm>
#include <limits>

#include <QStringList>

namespace KeyConfidence {

namespace {

using namespace KeySearchTuning;

// Takes the place in RingSearch where the key searches pass a candidate margin; no score gap
// exceeds infinity, so a shift is not ruled out for lagging behind and its share can still be
// measured.
constexpr float everyShift = std::numeric_limits<float>::infinity();

QList<ShiftChance> ranked(const RingMarginals::Shares& shares)
{
    QList<ShiftChance> chances;
    for (int shift = 0; shift < DigitKey::kShiftCount; ++shift)
        chances.append({shift, shares[std::size_t(shift)]});
    // The sort must be stable: shifts of equal share keep their ascending order, so if 3 and 7
    // both have 0.2, 3 comes first in each run.
    std::stable_sort(chances.begin(), chances.end(),
                     [](const ShiftChance& a, const ShiftChance& b) { return a.probability > b.probability; });
    return chances;
}

void markLocks(QList<PositionConfidence>& positions, const KeyLocks& locks)
{
    // Locks kept for another period mark nothing, since their position numbers would mean other
    // key positions.
    for (int position = 0; position < positions.size(); ++position)
        positions[position].locked = locks.period() == positions.size() && locks.isLocked(position);
}

}

QList<PositionConfidence> of(const EnglishModel& model, QByteArrayView text, const KeyShape& shape,
                             const QList<int>& key)
{
    // Keeps key[position] in range below. The callers pass the empty list on, and summary then
    // reads "0 of 0 positions sure".
    if (shape.period() < 1 || key.size() != shape.period())
        return {};
    const QByteArrayView scored = text.first(std::min(text.size(), settlingLength));
    const RingSearch search(model, scored, shape, everyShift, 2, confidenceWeight);
    const std::vector<RingMarginals::Shares> shares = RingMarginals(search).ofUnknowns();
    QList<PositionConfidence> positions;
    for (int position = 0; position < shape.period(); ++position) {
        // Shares are held per unknown of the shape, not per position, so positions that map to the
        // same unknown get the same chances.
        const RingMarginals::Shares& of = shares[std::size_t(shape.unknownOf(position))];
        const int shift = key[position];
        // A shift outside the table, such as -1, counts as probability 0 instead of indexing past
        // the shares; the ranked chances are still filled in.
        const double probability = shift >= 0 && shift < DigitKey::kShiftCount ? of[std::size_t(shift)] : 0.0;
        positions.append({shift, probability, false, ranked(of)});
    }
    return positions;
}

QList<PositionConfidence> ofSuggestion(const EnglishModel& model, const QByteArray& text,
                                       const ShiftSuggester::Suggestion& suggestion, const KeyLocks& locks)
{
    const int period = int(suggestion.shifts.size());
    KeyShape shape(period);
    QByteArrayView scored = text;
    if (suggestion.mirrored) {
        shape = KeyShape::doubled(period, suggestion.halfLength);
    } else if (suggestion.paddingDots > 0) {
        const PaddingShape padding = PaddingShape::of(text, period);
        // The padding is worked out anew from the text and used only if it has the suggestion's
        // number of dots; otherwise the plain shape and the whole text stand.
        if (padding.dots == suggestion.paddingDots) {
            shape = padding.shape;
            scored = padding.scored(text);
        }
    }
    // Locks that contradict the shape give no shape; the chances are then worked out under the
    // shape without them.
    const std::optional<KeyShape> locked = locks.appliedTo(shape);
    QList<PositionConfidence> positions = of(model, scored, locked ? *locked : shape, suggestion.shifts);
    markLocks(positions, locks);
    return positions;
}

QList<PositionConfidence> ofPlace(const EnglishModel& model, const QByteArray& cipherText, const QByteArray& crib,
                                  const CribPlace& place, const KeyLocks& locks)
{
    KeyShape shape(place.period);
    for (qsizetype k = 0; k < crib.size() && place.position + k < cipherText.size(); ++k) {
        // Bytes are compared unsigned: cipher 130 over known 125 gives 5, where signed chars would
        // give -251. At text position 12 under period 5, that fixes key position 2 at shift 5.
        const int shift = int(uchar(cipherText[place.position + k])) - int(uchar(crib[k]));
        if (shift >= 0 && shift < DigitKey::kShiftCount)
            shape.fix(int((place.position + k) % place.period), shift);
    }
    const std::optional<KeyShape> locked = locks.appliedTo(shape);
    QList<PositionConfidence> positions = of(model, cipherText, locked ? *locked : shape, place.shifts);
    markLocks(positions, locks);
    return positions;
}

int sureCount(const QList<PositionConfidence>& positions)
{
    return int(std::count_if(positions.begin(), positions.end(), [](const PositionConfidence& p) { return p.sure(); }));
}

QString summary(const QList<PositionConfidence>& positions)
{
    QString text = QStringLiteral("%1 of %2 positions sure").arg(sureCount(positions)).arg(positions.size());
    QStringList unsure;
    for (int position = 0; position < positions.size(); ++position) {
        // Percentages are rounded for display only: 0.614 shows as 61%, and the test of sureness
        // uses the unrounded value.
        if (!positions[position].sure())
            unsure << QStringLiteral("#%1 (%2%)").arg(position + 1).arg(qRound(100 * positions[position].probability));
    }
    if (!unsure.isEmpty())
        text += QStringLiteral("; unsure: ") + unsure.join(QStringLiteral(", "));
    return text;
}

}
