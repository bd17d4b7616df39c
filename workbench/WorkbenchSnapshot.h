// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DigitKey.h"
#include "Workbench.h"

#include <QByteArray>
#include <array>

// Everything a command or the timer can change in the workbench, as it stood
// at one moment. Taking one is cheap: the texts share their bytes with the
// workbench until either side changes them.
struct WorkbenchSnapshot {
    QByteArray message;
    std::array<QByteArray, Workbench::kSlotCount> slotTexts;
    std::array<int, DigitKey::kLongestPeriod> counters{};
    std::array<bool, DigitKey::kLongestPeriod> periodFlags{};
    int keyPeriod = 0;
    bool applied = false;
    qint64 skipCount = 0;
    qint16 transpositionCount = 0;
    bool transpositionShown = false;
    QByteArray bitSelection;

    bool operator==(const WorkbenchSnapshot&) const = default;
};
