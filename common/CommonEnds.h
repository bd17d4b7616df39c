// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <algorithm>

// How many elements two texts share at their beginning (head) and, after
// that, at their end (tail): what lies between is all that differs.
struct CommonEnds {
    qsizetype head = 0;
    qsizetype tail = 0;
};

template <typename Text>
CommonEnds commonEnds(const Text& a, const Text& b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    CommonEnds ends;
    while (ends.head < shorter && a[ends.head] == b[ends.head])
        ++ends.head;
    while (ends.tail < shorter - ends.head && a[a.size() - 1 - ends.tail] == b[b.size() - 1 - ends.tail])
        ++ends.tail;
    return ends;
}
