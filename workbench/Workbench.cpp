#include "Workbench.h"

#include "DigitKey.h"
#include "Listing.h"
#include "Numbers.h"
#include "Transposition.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kBitsPerDigit = 8;

// The key period of a bit-selection text; periods beyond 16 bits stop at the
// largest one, which arms no flag like every period above 57.
int keyPeriodOf(const QByteArray& selection)
{
    const double bits = Numbers::roundHalfEven(std::fabs(Numbers::leadingNumber(selection)));
    const double period = std::floor(bits / kBitsPerDigit);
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
    for (int n = 1; n <= kPositionCount; ++n)
        entries << QStringLiteral("%1 Bit Encryption").arg(kBitsPerDigit * n);
    return entries;
}

Workbench::Workbench() : m_bitSelection(selectionPrompt()) { }

void Workbench::tick()
{
    m_keyPeriod = keyPeriodOf(m_bitSelection);
    if (m_keyPeriod >= 1 && m_keyPeriod <= kPositionCount)
        m_periodFlags[m_keyPeriod - 1] = true;
}

void Workbench::resetBits()
{
    m_periodFlags.fill(false);
    m_skipCount = 0;
}

void Workbench::load(const WorkbenchRecord& record)
{
    m_applied = false;
    m_loadedMessage = record.message;
    setTranspositionCount(record.transpositionCount);
    m_bitSelection = record.bitSelection;
    m_message = m_loadedMessage;
    refill(m_loadedMessage, 1);
    zeroCounters();
}

WorkbenchRecord Workbench::record() const
{
    return {m_message, m_bitSelection, m_transpositionCount};
}

void Workbench::refill(const QByteArray& text, qsizetype start)
{
    for (int k = 0; k < kSlotCount; ++k) {
        const qsizetype index = start - 1 + k;
        m_slots[k] = index >= 0 && index < text.size() ? text.sliced(index, 1) : QByteArray();
    }
}

void Workbench::zeroCounters()
{
    m_counters.fill(0);
}

QList<int> Workbench::shiftedSlots(int position) const
{
    QList<int> targets{position};
    // The periods under which the position comes back within the 64 slots,
    // tested in increasing order; the first armed one acts alone.
    const int lastPeriod = std::min(kPositionCount, kSlotCount - position);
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
        const int code = uchar(text[0]) + direction;
        if (code < 0 || code > 255)
            return QStringLiteral("Slot %1 would get a code outside 0 to 255; nothing was shifted.").arg(slot);
    }
    return QString();
}

QString Workbench::shift(int position, int direction)
{
    const QList<int> targets = shiftedSlots(position);
    if (const QString refusal = refusedShift(targets, direction); !refusal.isEmpty())
        return refusal;
    for (int slot : targets) {
        QByteArray& text = m_slots[slot - 1];
        if (text.isEmpty())
            continue;
        text = QByteArray(1, char(uchar(text[0]) + direction));
        if (slot <= kPositionCount)
            m_counters[slot - 1] += direction;
    }
    if (slotText(position).isEmpty())
        return QStringLiteral("Slot %1 is empty, so its counter did not move.").arg(position);
    return QString();
}

QString Workbench::apply()
{
    if (m_applied)
        return QStringLiteral("The message is deciphered already; Start Over or Load File to apply again.");
    if (m_keyPeriod < 1 || m_keyPeriod > kPositionCount)
        return QStringLiteral("Apply needs a key period from 1 to 57 (a bit strength from 8 to 456), "
                              "but the key period is %1; nothing was changed.")
            .arg(m_keyPeriod);
    const QList<int> shifts(m_counters.begin(), m_counters.begin() + m_keyPeriod);
    const DigitKey::Outcome outcome = DigitKey::encipher(m_message, shifts);
    if (!outcome.ok())
        return DigitKey::faultNote(outcome);
    m_message = outcome.text;
    m_applied = true;
    return QString();
}

void Workbench::startOver()
{
    m_applied = false;
    m_message = m_loadedMessage;
    refill(m_loadedMessage, 1);
    zeroCounters();
    m_skipCount = 0;
    setTranspositionCount(0);
}

void Workbench::skipSet()
{
    ++m_skipCount;
    refill(m_loadedMessage, 1 + qint64(m_keyPeriod) * m_skipCount);
    zeroCounters();
}

void Workbench::reverse()
{
    std::reverse(m_message.begin(), m_message.end());
    refill(m_message, 1);
}

QString Workbench::transpositionCode()
{
    if (m_transpositionCount == std::numeric_limits<qint16>::max())
        return QStringLiteral("The transposition count cannot rise above 32767; nothing was changed.");
    setTranspositionCount(m_transpositionCount + 1);
    m_message = Transposition::code(m_message);
    refill(m_message, 1);
    return QString();
}

QString Workbench::transpositionDecode()
{
    if (m_transpositionCount == std::numeric_limits<qint16>::min())
        return QStringLiteral("The transposition count cannot fall below -32768; nothing was changed.");
    setTranspositionCount(m_transpositionCount - 1);
    m_message = Transposition::decode(m_message);
    refill(m_message, 1);
    return QString();
}

void Workbench::print(LinePrinter& printer) const
{
    Listing::print(m_message, printer);
}

void Workbench::setTranspositionCount(qint16 count)
{
    m_transpositionCount = count;
    m_transpositionShown = true;
}
