// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Workbench.h"

#include "DigitKey.h"
#include "Listing.h"
#include "Numbers.h"
#include "Transposition.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The key period of a bit-selection text; periods beyond 16 bits stop at the
// largest one, which arms no flag like every period above 57.
int keyPeriodOf(const QByteArray& selection)
{
    // The sign is dropped, so a negative number selects the same period as its positive one.
    const double bits = Numbers::roundHalfEven(std::fabs(Numbers::leadingNumber(selection)));
    const double period = std::floor(bits / DigitKey::kBitsPerKeyCharacter);
    // The limit is applied while the value is still a double, so a huge number cannot overflow the
    // conversion to int.
    return int(std::min<double>(period, std::numeric_limits<qint16>::max()));
}

}

const QByteArray& Workbench::selectionPrompt()
{
    static const QByteArray prompt("<<Select Encryption in Bits>>");
    return prompt;
}

QStringList Workbench::bitListEntries()
{
    QStringList entries;
    for (int period = 1; period <= DigitKey::kLongestPeriod; ++period)
        entries << bitListEntry(period);
    return entries;
}

Workbench::Workbench()
{
    m_state.bitSelection = selectionPrompt();
}

void Workbench::tick()
{
    m_state.keyPeriod = keyPeriodOf(m_state.bitSelection);
    // Flags are only added here: ticks under period 5 and later under period 7 leave both armed
    // until disarmPeriods().
    if (m_state.keyPeriod >= 1 && m_state.keyPeriod <= DigitKey::kLongestPeriod)
        m_state.periodFlags[m_state.keyPeriod - 1] = true;
}

QString Workbench::choosePeriod(int period)
{
    if (period < 1 || period > DigitKey::kLongestPeriod)
        return QStringLiteral("There is no list entry for key period %1; the bit strength was not changed.").arg(period);
    // Only the text changes here; the key period and its flag follow at the next tick().
    m_state.bitSelection = bitListEntry(period).toLatin1();
    return QString();
}

void Workbench::resetBits()
{
    // The selection stays, so the next tick() arms the flag of its period again.
    disarmPeriods();
    m_state.skipCount = 0;
}

void Workbench::disarmPeriods()
{
    m_state.periodFlags.fill(false);
}

void Workbench::load(const WorkbenchRecord& record)
{
    m_state.applied = false;
    m_state.locks.fill(0);
    // Kept apart from the working message, since startOver() and skipSet() go back to it after the
    // message was deciphered, reversed or transposed.
    m_loadedMessage = record.message;
    setTranspositionCount(record.transpositionCount);
    m_state.bitSelection = record.bitSelection;
    m_state.message = m_loadedMessage;
    refill(m_loadedMessage, 1);
    zeroCounters();
}

WorkbenchRecord Workbench::record() const
{
    // This is the message as it stands now, with any deciphering or transposition in it, not the
    // one loaded.
    return {m_state.message, m_state.bitSelection, m_state.transpositionCount};
}

void Workbench::refill(const QByteArray& text, qsizetype start)
{
    for (int k = 0; k < kSlotCount; ++k) {
        // The start counts from 1: "abc" from 3 puts "c" in slot 1 and empties all the others.
        const qsizetype index = start - 1 + k;
        m_state.slotTexts[k] = index >= 0 && index < text.size() ? text.sliced(index, 1) : QByteArray();
    }
}

void Workbench::zeroCounters()
{
    m_state.counters.fill(0);
}

QList<int> Workbench::shiftedSlots(int position) const
{
    QList<int> targets{position};
    // The periods under which the position comes back within the 64 slots,
    // tested in increasing order; the first armed one acts alone.
    const int lastPeriod = std::min(DigitKey::kLongestPeriod, kSlotCount - position);
    // Under a period shorter than the position, the slot is itself a repeat of an earlier
    // position, so the search starts at the position. With 5 and 7 armed, position 3 moves slots
    // 3, 8, 13 and so on to 63.
    for (int period = position; period <= lastPeriod; ++period) {
        if (!periodFlag(period))
            continue;
        for (int repeat = position + period; repeat <= kSlotCount; repeat += period)
            targets << repeat;
        break;
    }
    return targets;
}

QString Workbench::refusedShift(const QList<int>& targets, int direction) const
{
    for (int slot : targets) {
        const QByteArray& text = slotText(slot);
        if (text.isEmpty())
            continue;
        // Read as unsigned, so that codes from 128 up do not count as negative.
        const int code = uchar(text[0]) + direction;
        if (code < 0 || code > 255)
            return QStringLiteral("Slot %1 would get a code outside 0 to 255; nothing was shifted.").arg(slot);
    }
    return QString();
}

QString Workbench::shift(int position, int direction)
{
    const QList<int> targets = shiftedSlots(position);
    // All targets are checked before the first one moves, so a refused shift leaves no slot half
    // done.
    if (const QString refusal = refusedShift(targets, direction); !refusal.isEmpty())
        return refusal;
    for (int slot : targets) {
        QByteArray& text = m_state.slotTexts[slot - 1];
        if (text.isEmpty())
            continue;
        text = QByteArray(1, char(uchar(text[0]) + direction));
        // A repeat slot up to 57 moves its own counter too: under period 5 a click on position 3
        // also changes counter 8. Slots 58 to 64 have none.
        if (slot <= DigitKey::kLongestPeriod)
            m_state.counters[slot - 1] += direction;
    }
    // The repeats that hold a character have moved all the same; the note speaks of this
    // position's counter only.
    if (slotText(position).isEmpty())
        return QStringLiteral("Slot %1 is empty, so its counter did not move.").arg(position);
    return QString();
}

// The clicks go round the positions, one per position and round: moved all
// at once, a position could drag a repeat slot past code 0 or 255 on the way
// that ends within range once the repeat's own position has moved. The end
// is the same in any order, since each click adds to the same slots. A later
// position never moves an earlier counter (its repeats lie beyond it), so
// the rounds end.
QString Workbench::moveCounters(const QList<int>& targets)
{
    // An empty slot's counter never moves, so a target other than its present value could not be
    // reached.
    for (int position = 1; position <= targets.size(); ++position) {
        if (slotText(position).isEmpty() && counter(position) != targets[position - 1])
            return QStringLiteral("Slot %1 is empty, so key position %1 cannot move to %2; no counter was moved.")
                .arg(position)
                .arg(targets[position - 1]);
    }
    // The clicks go to a copy, so a refusal halfway leaves this workbench as it was.
    Workbench moved = *this;
    for (bool clicked = true; clicked;) {
        clicked = false;
        // Started afresh each round, because a position refused in one round may get through in a
        // later one.
        QString refusal;
        for (int position = 1; position <= targets.size(); ++position) {
            const int target = targets[position - 1];
            if (moved.counter(position) == target)
                continue;
            // With only period 1 armed, filled slots, counters at 0 and targets 1 and 0, position
            // 1 goes up and drags counter 2 to 1; position 2 then steps back to 0 in the same
            // round.
            const QString note = moved.shift(position, target > moved.counter(position) ? +1 : -1);
            if (note.isEmpty())
                clicked = true;
            else if (refusal.isEmpty())
                refusal = QStringLiteral("Key position %1 cannot move to %2: %3").arg(position).arg(target).arg(note);
        }
        // A round without a click and without a refusal means every target is reached, and the
        // loop ends by itself.
        if (!clicked && !refusal.isEmpty())
            return refusal;
    }
    *this = std::move(moved);
    return QString();
}

QString Workbench::apply()
{
    // A second pass would shift the text that is deciphered already by the same key again.
    if (m_state.applied)
        return QStringLiteral("The message is deciphered already; Start Over or Load File to apply again.");
    if (m_state.keyPeriod < 1 || m_state.keyPeriod > DigitKey::kLongestPeriod)
        return QStringLiteral("Apply needs a key period from 1 to %1 (a bit strength from %2 to %3), "
                              "but the key period is %4; nothing was changed.")
            .arg(DigitKey::kLongestPeriod)
            .arg(DigitKey::kBitsPerKeyCharacter)
            .arg(DigitKey::kBitsPerKeyCharacter * DigitKey::kLongestPeriod)
            .arg(m_state.keyPeriod);
    // The first counters, one per key character, are the key. The check above keeps the range
    // inside the array.
    const QList<int> shifts(m_state.counters.begin(), m_state.counters.begin() + m_state.keyPeriod);
    const DigitKey::Outcome outcome = DigitKey::encipher(m_state.message, shifts);
    // On a fault neither the message nor the applied flag has changed, so apply() can be called
    // again.
    if (!outcome.ok())
        return DigitKey::faultNote(outcome);
    m_state.message = outcome.text;
    m_state.applied = true;
    return QString();
}

void Workbench::startOver()
{
    // The bit selection, the period flags and the locks stay as they are.
    m_state.applied = false;
    m_state.message = m_loadedMessage;
    refill(m_loadedMessage, 1);
    zeroCounters();
    m_state.skipCount = 0;
    setTranspositionCount(0);
}

void Workbench::skipSet()
{
    ++m_state.skipCount;
    // With period 5 the third skip starts at 1 + 15 = 16, so slot 1 shows the 16th character of
    // the loaded message. Past its end the slots come out empty. The product is formed in 64 bits,
    // beyond the range of int.
    refill(m_loadedMessage, 1 + qint64(m_state.keyPeriod) * m_state.skipCount);
    zeroCounters();
}

void Workbench::reverse()
{
    std::reverse(m_state.message.begin(), m_state.message.end());
    // The slots show the start of the new order, while the counters keep their shifts.
    refill(m_state.message, 1);
}

QString Workbench::transpositionCode()
{
    // Tested before anything changes, so that count and message stay in step and the 16-bit count
    // cannot wrap.
    if (m_state.transpositionCount == std::numeric_limits<qint16>::max())
        return QStringLiteral("The transposition count cannot rise above 32767; nothing was changed.");
    setTranspositionCount(m_state.transpositionCount + 1);
    m_state.message = Transposition::code(m_state.message);
    refill(m_state.message, 1);
    return QString();
}

QString Workbench::transpositionDecode()
{
    // The count may go negative: decoding a fresh message gives -1.
    if (m_state.transpositionCount == std::numeric_limits<qint16>::min())
        return QStringLiteral("The transposition count cannot fall below -32768; nothing was changed.");
    setTranspositionCount(m_state.transpositionCount - 1);
    m_state.message = Transposition::decode(m_state.message);
    refill(m_state.message, 1);
    return QString();
}

void Workbench::print(LinePrinter& printer) const
{
    Listing::print(m_state.message, printer);
}

void Workbench::setTranspositionCount(qint16 count)
{
    m_state.transpositionCount = count;
    // Set for a count of 0 as well, as after startOver().
    m_state.transpositionShown = true;
}
