// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyPositions.h"

#include "ByteText.h"
#include "DigitKey.h"
#include "KeyAnalysis.h"
#include "KeyConfidence.h"
#include "Workbench.h"

namespace KeyPositions {
namespace {

// How many of a position's characters an alternative shows, and how many
// neighbours each side of them.
constexpr int kShownCharacters = 3;
constexpr int kMargin = 3;

// Callers divide by the period or step by it, so zero must be turned away first.
bool validPeriod(int period)
{
    return period >= 1 && period <= DigitKey::kLongestPeriod;
}

QString shown(const QByteArray& bytes)
{
    return ByteText::toDisplay(bytes, ByteText::Box::SingleLine);
}

// A character of the message deciphered by a shift (the key's digit).
char deciphered(const QByteArray& message, qsizetype index, int shift)
{
    // The cast keeps bytes above 127 positive. Byte 107 less shift 3 is 104, while byte 2 less
    // shift 5 is -3, outside a byte's range, and becomes a question mark.
    const int code = int(uchar(message[index])) - shift;
    return code >= 0 && code <= 255 ? char(code) : '?';
}

// Needs a valid period, which alternatives checks: with zero the loop would not advance. Position
// 2 in a period of 5 shows the characters at indexes 1, 6 and 11, as far as the message reaches.
QString contextOf(const Workbench& workbench, int position, int shift)
{
    const QByteArray& message = workbench.message();
    const int period = workbench.keyPeriod();
    // Neighbours are read with the counters as they stand, so just the bracketed character shows
    // the shift on trial. Index 7 in a period of 5 uses counter 3.
    const auto byCounter = [&](qsizetype index) {
        return deciphered(message, index, -workbench.counter(int(index % period) + 1));
    };
    QStringList pieces;
    for (qsizetype at = position - 1; at < message.size() && pieces.size() < kShownCharacters; at += period) {
        QByteArray before;
        QByteArray after;
        for (qsizetype i = std::max<qsizetype>(0, at - kMargin); i < at; ++i)
            before.append(byCounter(i));
        for (qsizetype i = at + 1; i < std::min(message.size(), at + 1 + kMargin); ++i)
            after.append(byCounter(i));
        pieces << shown(before) + QLatin1Char('[') + shown(QByteArray(1, deciphered(message, at, shift)))
                      + QLatin1Char(']') + shown(after);
    }
    return pieces.join(QStringLiteral("  "));
}

}

int ofSlot(const Workbench& workbench, int slot)
{
    const int period = workbench.keyPeriod();
    // With a period of 5, slot 13 is position 12 % 5 + 1 = 3. Without a valid period a slot is its
    // own position, up to the longest period.
    if (validPeriod(period))
        return (slot - 1) % period + 1;
    return std::min(slot, DigitKey::kLongestPeriod);
}

QList<Alternative> alternatives(const Workbench& workbench, int position)
{
    const int period = workbench.keyPeriod();
    if (!validPeriod(period) || position < 1 || position > period || position > workbench.message().size())
        return {};
    const KeyLocks locks = KeyAnalysis::locksOf(workbench, period);
    // If the locks give no shape, the plain shape of this period is used.
    const KeyShape shape = locks.appliedTo(KeyShape(period)).value_or(KeyShape(period));
    // The shares of the shifts do not depend on the key they are asked of.
    QList<int> key;
    for (int p = 1; p <= period; ++p)
        key << std::clamp(-workbench.counter(p), 0, 9);
    const QList<PositionConfidence> confidence
        = KeyConfidence::of(EnglishModel::standard(), workbench.message(), shape, locks.keptIn(key));
    // The result may be shorter than the period, so the position is checked again before it is
    // used as an index.
    if (position > confidence.size())
        return {};
    QList<Alternative> ranked;
    for (const ShiftChance& chance : confidence[position - 1].alternatives)
        ranked.append({chance.shift, chance.probability, contextOf(workbench, position, chance.shift)});
    return ranked;
}

QString choose(Workbench& workbench, int position, int shift)
{
    if (const int locked = workbench.lockedShift(position); locked >= 0)
        return QStringLiteral("Key position %1 is locked at shift %2; unlock it first. Nothing was changed.")
            .arg(position)
            .arg(locked);
    QList<int> targets;
    // The targets run from position 1, so the counters before this one are listed at their present
    // values. Shift 4 at position 3 after counters -1 and -2 gives -1, -2, -4.
    for (int p = 1; p < position; ++p)
        targets << workbench.counter(p);
    targets << -shift;
    return workbench.moveCounters(targets);
}

QString lock(Workbench& workbench, int position)
{
    const int shift = -workbench.counter(position);
    if (shift < 0 || shift > 9)
        return QStringLiteral("The counter of key position %1 reads %2, which no key digit gives (0 to -9); "
                              "nothing was locked.")
            .arg(position)
            .arg(workbench.counter(position));
    workbench.lock(position, shift);
    return QString();
}

bool anyLocked(const Workbench& workbench)
{
    // Goes through to the longest period, not the current one, so a lock beyond the current period
    // counts too.
    for (int position = 1; position <= DigitKey::kLongestPeriod; ++position) {
        if (workbench.lockedShift(position) >= 0)
            return true;
    }
    return false;
}

}
