// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BenchOptions.h"
#include "CribPlacer.h"
#include "DigitKey.h"
#include "PeriodFinder.h"
#include "ShiftSuggester.h"
#include "Tally.h"

#include <random>

// One kind of writing held out: its text, and the analysis with a model
// built without it.
class Bench {
public:
    // The members are initialised in the order of their declaration, whatever the order here, so
    // model must stay declared ahead of the three members built from it.
    Bench(QByteArray prose, const CharacterCounts& counts, const Options& options)
        : model(counts)
        , finder(model)
        , suggester(model, options.parts, SearchLimits{options.budget})
        , placer(model)
        , m_prose(std::move(prose))
        , m_random(options.seed)
    {
        // Each round turns n characters into 2n + 4: 10,000 grow to 20,004, 40,012, then 80,028.
        // Afterwards passage() can serve any length up to 65,535.
        while (m_prose.size() < 65535)
            m_prose += "\r\n\r\n" + m_prose;
    }

    QByteArray passage(qsizetype length)
    {
        // Both ends are included, so length may equal the size of the prose but not exceed it.
        std::uniform_int_distribution<qsizetype> start(0, m_prose.size() - length);
        return m_prose.mid(start(m_random), length);
    }

    QList<int> key(int period, Digits digits)
    {
        std::uniform_int_distribution<int> digit(0, 9);
        QList<int> shifts;
        for (int i = 0; i < period; ++i) {
            const int d = digit(m_random);
            // A digit is drawn for every position in either mode. With OneToNine a 0 becomes 2, so
            // 2 turns up twice as often as the others.
            shifts.append(digits == Digits::OneToNine && d == 0 ? 2 : d);
        }
        return shifts;
    }

    static QByteArray encipher(const QByteArray& plain, const QList<int>& key)
    {
        return DigitKey::encipher(plain, key).text;
    }

    qsizetype randomBelow(qsizetype limit)
    {
        // limit must be at least 1, or the range would be empty.
        return std::uniform_int_distribution<qsizetype>(0, limit - 1)(m_random);
    }

    const EnglishModel model;
    const PeriodFinder finder;
    const ShiftSuggester suggester;
    const CribPlacer placer;

private:
    QByteArray m_prose;
    // Shared by passage(), key() and randomBelow(): the same trials come back only with the same
    // seed and the same order of calls. Draws change it, so parallel work must take its random
    // values beforehand.
    std::mt19937 m_random;
};
