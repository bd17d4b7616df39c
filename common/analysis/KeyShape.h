// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnglishModel.h"

#include <QByteArrayView>
#include <QList>

#include <vector>

// What is known about a key of one period before it is searched: each key
// position takes its shift from an unknown, and an unknown is either free
// (any shift 0 to 9) or fixed to one shift. A position has an unknown of its
// own, shares one with other positions (a doubled key: a position and its
// mirror image), or has a fixed one (the shifts a known word or the cipher
// tool's padding gives). Unknowns are numbered in the order of their first
// position, so that neighbouring positions mostly have neighbouring unknowns.
class KeyShape {
public:
    KeyShape() = default;
    // Every position its own free unknown.
    explicit KeyShape(int period);
    // A doubled key of halfLength digits, cut at the period.
    static KeyShape doubled(int period, int halfLength);

    // The half lengths of the doubled keys of a period: a doubled key of k
    // digits has period 2k, cut at the longest period. None for period 2:
    // one digit twice is a key of period 1.
    static std::vector<int> halfLengths(int period);

    // Fixes the unknown of position (and so of every position sharing it)
    // to shift; false, with nothing changed, when it is fixed to another.
    bool fix(int position, int shift);

    int period() const { return int(m_unknownOf.size()); }
    int unknownCount() const { return int(m_fixedShift.size()); }
    int unknownOf(int position) const { return m_unknownOf[position]; }
    const std::vector<int>& unknowns() const { return m_unknownOf; }
    // The fixed shift of an unknown, or -1 for a free one.
    int fixedShift(int unknown) const { return m_fixedShift[unknown]; }
    bool isFixed(int unknown) const { return m_fixedShift[unknown] >= 0; }
    bool hasTies() const { return unknownCount() < period(); }
    int freeCount() const;
    // Log 10 for each free unknown: what a key of this shape costs against
    // keys of other shapes, every key of a shape equally likely.
    double freeDigitCost() const;

    // The positions of an unknown, first to last.
    std::vector<int> positionsOf(int unknown) const;

    // The key with each position's shift from its unknown.
    QList<int> keyOf(const std::vector<int>& shiftOfUnknown) const;
    // The key made to fit the shape: fixed shifts put in, each position
    // taking the shift of its unknown's first position.
    QList<int> conformed(QList<int> key) const;
    bool fits(const QList<int>& key) const { return conformed(key) == key; }

    // For each unknown, the shifts whose single-code score over the
    // characters of its positions lies within margin (natural-log units) of
    // its best; a fixed unknown has its shift alone.
    std::vector<std::vector<int>> candidates(const EnglishModel& model, QByteArrayView text, float margin) const;

    bool operator==(const KeyShape&) const = default;

private:
    void tie(int position, int to);

    std::vector<int> m_unknownOf;
    std::vector<int> m_fixedShift;
};
