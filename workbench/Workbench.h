#pragma once

#include "Records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

class LinePrinter;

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

    // The commands that can refuse return a note for the status bar that says
    // why nothing changed; the empty text when they did their work.

    // Raises (direction +1) or lowers (-1) the slot of a key position and its
    // repeats under the first armed period of its chain, with their counters.
    // Empty slots are skipped and their counters stay; the whole click is
    // refused when a slot would get a code outside 0 to 255.
    QString shift(int position, int direction);

    // Shifts every character of the message by the counter of its key
    // position, once until Start Over or Load.
    QString apply();
    void startOver();
    void skipSet();
    void reverse();
    QString transpositionCode();
    QString transpositionDecode();
    // The message as a listing of up to nine pages; the state does not change.
    void print(LinePrinter& printer) const;

private:
    void refill(const QByteArray& text, qsizetype start);
    void zeroCounters();
    QList<int> shiftedSlots(int position) const;
    QString refusedShift(const QList<int>& targets, int direction) const;
    void setTranspositionCount(qint16 count);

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
