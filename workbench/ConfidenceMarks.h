// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PositionConfidence.h"

#include <QList>

class CounterLabel;
class Workbench;

// How sure the analysis was of each position of the key it last set: a
// counter that still reads that key's value says so in its tooltip and
// accessible description, and an unsure one stands out in colour. A counter
// moved since (a click, Undo) shows nothing, as after a new message. A
// locked counter says so and has a border, marked or not.
class ConfidenceMarks {
public:
    // The key's confidence per key position from 1, and the counters it set.
    void show(const QList<PositionConfidence>& confidence, const QList<int>& counters);
    void clear() { show({}, {}); }

    // Marks the labels of key positions firstPosition, firstPosition + 1, ...
    void mark(const QList<CounterLabel*>& labels, int firstPosition, const Workbench& workbench) const;

private:
    QList<PositionConfidence> m_confidence;
    QList<int> m_counters;
};
