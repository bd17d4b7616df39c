// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyLocks.h"

#include "DigitKey.h"

#include <algorithm>

int KeyLocks::count() const
{
    return int(std::count_if(m_shifts.begin(), m_shifts.end(), [](int shift) { return shift >= 0; }));
}

int KeyLocks::shiftAt(int position) const
{
    return position >= 0 && position < period() ? m_shifts[position] : -1;
}

bool KeyLocks::lock(int position, int shift)
{
    if (position < 0 || position >= period() || shift < 0 || shift >= DigitKey::kShiftCount)
        return false;
    // Locking a position again replaces its earlier shift.
    m_shifts[position] = shift;
    return true;
}

void KeyLocks::unlock(int position)
{
    if (position >= 0 && position < period())
        m_shifts[position] = -1;
}

std::optional<KeyShape> KeyLocks::appliedTo(KeyShape shape) const
{
    // Locks built by default have period 0, so they leave a shape of any real period unchanged.
    if (shape.period() != period())
        return shape;
    for (int position = 0; position < period(); ++position) {
        // The shape is this method's own copy, so stopping halfway leaves the caller's untouched.
        if (m_shifts[position] >= 0 && !shape.fix(position, m_shifts[position]))
            return std::nullopt;
    }
    return shape;
}

QList<int> KeyLocks::keptIn(QList<int> key) const
{
    if (key.size() != period())
        return key;
    // Unlocked positions keep the key's own shift: key 3, 1, 4 with only position 1 locked at 7
    // becomes 3, 7, 4.
    for (int position = 0; position < period(); ++position) {
        if (m_shifts[position] >= 0)
            key[position] = m_shifts[position];
    }
    return key;
}
