// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeyShape.h"

#include <QList>

#include <optional>

// The shifts a user has settled on, by key position, under one period: the
// key searches keep them as they are and solve the rest of the key under
// them. A shape of another period is left alone by them.
class KeyLocks {
public:
    KeyLocks() = default;
    explicit KeyLocks(int period) : m_shifts(qMax(period, 0), -1) {}

    int period() const { return int(m_shifts.size()); }
    bool isEmpty() const { return count() == 0; }
    int count() const;
    // The locked shift of a position (from 0), or -1 for an unlocked or
    // out-of-range one.
    int shiftAt(int position) const;
    bool isLocked(int position) const { return shiftAt(position) >= 0; }

    // False, with nothing changed, for a position outside the period or a
    // shift outside 0 to 9.
    bool lock(int position, int shift);
    void unlock(int position);
    void clear() { m_shifts.fill(-1); }

    // The shape with every locked position fixed at its shift; none where a
    // lock disagrees with a shift the shape already fixes (a doubled key's
    // mirror images locked apart, a known text's shift). A shape of another
    // period comes back as it is.
    std::optional<KeyShape> appliedTo(KeyShape shape) const;
    // The key with the locked shifts put in (a key of another period as it is).
    QList<int> keptIn(QList<int> key) const;

    bool operator==(const KeyLocks&) const = default;

private:
    QList<int> m_shifts; // per position, -1 where unlocked
};
