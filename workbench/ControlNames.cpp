// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"

#include <array>

namespace ControlNames {
namespace {

constexpr std::array<const char*, 16> kSpelled = {
    "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight",
    "Nine", "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen",
};

// First position of each column pair, and one past the last.
constexpr std::array<int, 6> kPairStarts = {1, 13, 25, 36, 47, 58};

QString spelled(int position)
{
    return QString::fromLatin1(kSpelled[position - 1]);
}

}

QString slotName(int slot)
{
    if (slot <= 16)
        return QStringLiteral("txt") + spelled(slot);
    if (slot == 33)
        return QStringLiteral("Txt33");
    return QStringLiteral("txt%1").arg(slot);
}

QString counterName(int position)
{
    if (position <= 16)
        return QStringLiteral("lbl") + spelled(position);
    return QStringLiteral("lbl%1").arg(position);
}

QString plusButtonName(int position)
{
    if (position == 9)
        return QStringLiteral("cmdNineplus");
    if (position <= 16)
        return QStringLiteral("cmd%1Plus").arg(spelled(position));
    const bool capitalised = position <= 32 || (position >= 39 && position <= 41) || position == 57;
    return QStringLiteral("cmd%1%2").arg(position).arg(capitalised ? "Plus" : "plus");
}

QString minusButtonName(int position)
{
    if (position == 9)
        return QStringLiteral("cmdMinusNine");
    if (position <= 16)
        return QStringLiteral("cmd%1Minus").arg(spelled(position));
    return QStringLiteral("cmd%1%2").arg(position).arg(position <= 32 ? "Minus" : "minus");
}

QString plusCaption(int position)
{
    return QStringLiteral("#%1 Plus").arg(position);
}

QString minusCaption(int position)
{
    return QStringLiteral("%1#%2 Minus").arg(position == 10 ? " " : "").arg(position);
}

int buttonColumnPair(int position)
{
    int pair = 0;
    while (position >= kPairStarts[pair + 1])
        ++pair;
    return pair;
}

int buttonRow(int position)
{
    return position - kPairStarts[buttonColumnPair(position)];
}

}
