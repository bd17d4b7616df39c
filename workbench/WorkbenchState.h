// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DigitKey.h"

#include <QByteArray>
#include <array>

namespace WorkbenchFields {
inline constexpr int kSlotCount = 64;
using SlotTexts = std::array<QByteArray, kSlotCount>;
using Counters = std::array<int, DigitKey::kLongestPeriod>;
using PeriodFlags = std::array<bool, DigitKey::kLongestPeriod>;
// Per key position: 0 where unlocked, else the locked shift plus 1 (so that
// the empty state locks nothing).
using Locks = std::array<qint8, DigitKey::kLongestPeriod>;
}

// Every field a command or the timer can change in the workbench, each with
// its type, its name and how a step of the history keeps its change: as an
// edit of a text (Edit), as its entries that changed (Entries) or as its
// value before and after (Value). The state below, its snapshots and the
// steps are all made from this one list, so a new field is one line here.
#define VEX_WORKBENCH_FIELDS(FIELD)                                                                                   \
    FIELD(QByteArray, message, Edit)                                                                                  \
    FIELD(WorkbenchFields::SlotTexts, slotTexts, Entries)                                                             \
    FIELD(WorkbenchFields::Counters, counters, Entries)                                                               \
    FIELD(WorkbenchFields::PeriodFlags, periodFlags, Entries)                                                         \
    FIELD(int, keyPeriod, Value)                                                                                      \
    FIELD(bool, applied, Value)                                                                                       \
    FIELD(qint64, skipCount, Value)                                                                                   \
    FIELD(qint16, transpositionCount, Value)                                                                          \
    FIELD(bool, transpositionShown, Value)                                                                            \
    FIELD(QByteArray, bitSelection, Value)                                                                            \
    FIELD(WorkbenchFields::Locks, locks, Entries)

// The fields of the list as one value. Copying it is cheap: the texts share
// their bytes with the copy until either side changes them.
struct WorkbenchState {
#define VEX_STATE_MEMBER(type, name, kind) type name{};
    VEX_WORKBENCH_FIELDS(VEX_STATE_MEMBER)
#undef VEX_STATE_MEMBER

    bool operator==(const WorkbenchState&) const = default;
};
