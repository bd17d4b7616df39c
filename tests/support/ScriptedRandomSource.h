// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <QList>

// Gives the values it was handed, in order, and counts the values taken.
// Once they run out it gives 0.5, whose five numbers have 20 digits.
class ScriptedRandomSource : public RandomSource {
public:
    QList<double> values;
    int taken = 0;

    double next() override
    {
        ++taken;
        return values.isEmpty() ? 0.5 : values.takeFirst();
    }

    // The five values from which a puzzle draws the given five numbers: the
    // first number is r x 11111, the second and third r x 10000 + 2, the
    // fourth and fifth r x 10000 + 1, each rounded to the nearest integer.
    static QList<double> valuesFor(const QList<int>& numbers)
    {
        static constexpr double kScales[] = {11111, 10000, 10000, 10000, 10000};
        static constexpr double kOffsets[] = {0, 2, 2, 1, 1};
        QList<double> values;
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            // A quarter below the number, so that rounding goes up to it.
            const double scaled = numbers[i] - kOffsets[i % 5];
            values << (scaled > 0 ? scaled - 0.25 : 0.0) / kScales[i % 5];
        }
        return values;
    }
};
