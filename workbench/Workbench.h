// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DigitKey.h"
#include "Records.h"
#include "WorkbenchState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

class LinePrinter;

// The state of the workbench and every command on it. Slots and key
// positions are numbered from 1, as the window shows them.
class Workbench {
public:
    static constexpr int kSlotCount = WorkbenchFields::kSlotCount;

    static const QByteArray& selectionPrompt();
    // "8 Bit Encryption" to "456 Bit Encryption".
    static QStringList bitListEntries();
    // The list entry of a key period: "128 Bit Encryption" for 16. Inline,
    // so that the chart window names periods without linking the workbench.
    static QString bitListEntry(int period)
    {
        return QStringLiteral("%1 Bit Encryption").arg(DigitKey::kBitsPerKeyCharacter * period);
    }

    Workbench();

    const QByteArray& message() const { return m_state.message; }
    const QByteArray& loadedMessage() const { return m_loadedMessage; }
    const QByteArray& slotText(int slot) const { return m_state.slotTexts[slot - 1]; }
    int counter(int position) const { return m_state.counters[position - 1]; }
    int keyPeriod() const { return m_state.keyPeriod; }
    bool periodFlag(int period) const { return m_state.periodFlags[period - 1]; }
    bool applied() const { return m_state.applied; }
    qint64 skipCount() const { return m_state.skipCount; }
    qint16 transpositionCount() const { return m_state.transpositionCount; }
    // The transposition count label stays blank until a count is first shown.
    bool transpositionShown() const { return m_state.transpositionShown; }
    const QByteArray& bitSelection() const { return m_state.bitSelection; }
    // The shift the user locked a key position at for the analysis, or -1.
    // No command of the window looks at the locks; Load drops them.
    int lockedShift(int position) const { return m_state.locks[position - 1] - 1; }
    void lock(int position, int shift) { m_state.locks[position - 1] = qint8(shift + 1); }
    void unlock(int position) { m_state.locks[position - 1] = 0; }
    void unlockAll() { m_state.locks.fill(0); }

    // Edits the user makes in the window's boxes.
    void editMessage(const QByteArray& message) { m_state.message = message; }
    void editSlot(int slot, const QByteArray& text) { m_state.slotTexts[slot - 1] = text; }
    void setBitSelection(const QByteArray& text) { m_state.bitSelection = text; }
    // Picks the list entry of a key period 1 to 57 as the bit selection.
    QString choosePeriod(int period);

    // Every second: the key period follows the bit selection and arms its flag.
    void tick();
    void resetBits();
    // Reset Encryption Bits without its reset of the skip count: Use This
    // Period and Use This Place arm their period alone.
    void disarmPeriods();

    // Load clears the applied flag before its dialog opens, so even a
    // cancelled Load leaves it clear.
    void clearApplied() { m_state.applied = false; }
    void load(const WorkbenchRecord& record);
    WorkbenchRecord record() const;

    // Everything but the loaded message, for the history of steps; restore
    // puts such a state back as it was.
    WorkbenchState snapshot() const { return m_state; }
    void restore(const WorkbenchState& state) { m_state = state; }

    // The commands that can refuse return a note for the status bar that says
    // why nothing changed; the empty text when they did all their work. Only
    // shift() notes a part left undone: an empty clicked slot whose repeats
    // still moved.

    // Raises (direction +1) or lowers (-1) the slot of a key position and its
    // repeats under the first armed period of its chain, with their counters.
    // Empty slots are skipped and their counters stay; the whole click is
    // refused when a slot would get a code outside 0 to 255.
    QString shift(int position, int direction);
    // Moves key positions 1, 2, ... by shifts of their own, in rounds of one
    // click each, until counter k reads targets[k - 1], so slots and counters
    // end as after that many clicks. All or nothing: when a round ends with
    // every remaining click refused, or a slot is empty, nothing moves and
    // the note says why.
    QString moveCounters(const QList<int>& targets);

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

    WorkbenchState m_state;
    // Start Over and Skip Set read it, but no command changes it, so it is
    // no field of the history: Load starts a new one.
    QByteArray m_loadedMessage;
};
