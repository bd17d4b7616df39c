#include "Workbench.h"

#include "Numbers.h"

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
    m_transpositionCount = record.transpositionCount;
    m_transpositionShown = true;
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
