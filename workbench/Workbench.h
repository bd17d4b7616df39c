#pragma once

#include "Records.h"

#include <QByteArray>
#include <QStringList>
#include <array>

// The state of the workbench and every command on it. Slots and key
// positions are numbered from 1, as the window shows them.
class Workbench {
public:
    static constexpr int kSlotCount = 64;
    static constexpr int kPositionCount = 57;

    static const QByteArray& selectionPrompt();
    // "8 Bit Encryption" to "456 Bit Encryption".
    static QStringList bitListEntries();

    Workbench();

    const QByteArray& message() const { return m_message; }
    const QByteArray& loadedMessage() const { return m_loadedMessage; }
    const QByteArray& slotText(int slot) const { return m_slots[slot - 1]; }
    int counter(int position) const { return m_counters[position - 1]; }
    int keyPeriod() const { return m_keyPeriod; }
    bool periodFlag(int period) const { return m_periodFlags[period - 1]; }
    bool applied() const { return m_applied; }
    qint64 skipCount() const { return m_skipCount; }
    qint16 transpositionCount() const { return m_transpositionCount; }
    // The transposition count label stays blank until a count is first shown.
    bool transpositionShown() const { return m_transpositionShown; }
    const QByteArray& bitSelection() const { return m_bitSelection; }

    // Edits the user makes in the window's boxes.
    void editMessage(const QByteArray& message) { m_message = message; }
    void editSlot(int slot, const QByteArray& text) { m_slots[slot - 1] = text; }
    void setBitSelection(const QByteArray& text) { m_bitSelection = text; }

    // Every second: the key period follows the bit selection and arms its flag.
    void tick();
    void resetBits();

    // Load clears the applied flag before its dialog opens, so even a
    // cancelled Load leaves it clear.
    void clearApplied() { m_applied = false; }
    void load(const WorkbenchRecord& record);
    WorkbenchRecord record() const;

private:
    void refill(const QByteArray& text, qsizetype start);
    void zeroCounters();

    QByteArray m_message;
    QByteArray m_loadedMessage;
    std::array<QByteArray, kSlotCount> m_slots;
    std::array<int, kPositionCount> m_counters{};
    std::array<bool, kPositionCount> m_periodFlags{};
    int m_keyPeriod = 0;
    bool m_applied = false;
    qint64 m_skipCount = 0;
    qint16 m_transpositionCount = 0;
    bool m_transpositionShown = false;
    QByteArray m_bitSelection;
};
