// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShapeTrials.h"

#include "CipherPadding.h"
#include "Clocks.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

// Measures how well the analysis finds periods and keys on two shapes of message: short padded
// ones and very long ones. Each trial draws a passage and a key from the Bench, enciphers one with
// the other and hands the result to a common measuring step, which adds one trial to a key tally
// and one to a period tally. The tallies gather per kind and are merged into a last row when
// printed. Draws come from the generator of the Bench, so changing their order changes the trials
// for a given seed.
const qsizetype plainLengths[] = {20, 31, 42, 53, 63};
constexpr int longRuns = 10;
// Must stay within the length the Bench constructor guarantees for its prose, or passage() would
// have no valid start.
constexpr qsizetype longLength = 65535;

void measure(Bench& bench, const QByteArray& cipher, const QList<int>& key, Tally& keys, Tally& periods)
{
    QElapsedTimer timer;
    timer.start();
    const QList<PeriodScore> ranking = bench.finder.rank(cipher);
    // A hit needs the right period in first place with no decode steps; the empty check must come
    // first, as first() needs an entry.
    periods.add(!ranking.isEmpty() && ranking.first().period == key.size() && ranking.first().decodeSteps == 0,
                msSince(timer));
    timer.start();
    // The search is told the right period, so a key can be found even where the ranking above
    // missed it. The timer was restarted, so the two times do not overlap.
    const QList<int> shifts = bench.suggester.suggest(cipher, int(key.size()));
    keys.add(shifts == key, msSince(timer));
    if (shifts != key) {
        QString wrong;
        for (qsizetype position = 0; position < key.size(); ++position) {
            // A position missing from the answer reads as -1 and so counts as wrong. Positions are
            // reported from 1.
            if (shifts.value(position, -1) != key[position])
                wrong += QStringLiteral(" %1: %2 for %3").arg(position + 1).arg(shifts.value(position, -1)).arg(key[position]);
        }
        std::fprintf(stderr, "miss: %lld characters, period %lld, positions%s\n", (long long)cipher.size(),
                     (long long)key.size(), qPrintable(wrong));
    }
}

// A key of digits 1 to 9 (as typed at the cipher tool, where a 0 would as
// well do) that repeats with no shorter period.
QList<int> keyOfPeriod(Bench& bench, int period)
{
    while (true) {
        const QList<int> key = bench.key(period, Digits::OneToNine);
        bool repeats = false;
        for (int p = 1; p < period && !repeats; ++p) {
            // Only divisors of the period can make the key repeat evenly. For period 6, the key 1
            // 2 1 2 1 2 is rejected at p = 2, as its true period is 2 and the ranking could not be
            // judged against 6. For period 5, 1 2 3 1 2 is kept, since 3 does not divide 5.
            repeats = period % p == 0;
            for (int i = p; repeats && i < period; ++i)
                repeats = key[i] == key[i % p];
        }
        if (!repeats)
            return key;
    }
}

}

void runPaddedTrials(Bench& bench, ShapeFigures& figures)
{
    // 13 periods by 5 lengths give 65 trials a call.
    for (int period = 4; period <= 16; ++period) {
        for (qsizetype length : plainLengths) {
            const QByteArray plain = CipherPadding::padded(bench.passage(length));
            const QList<int> key = keyOfPeriod(bench, period);
            measure(bench, Bench::encipher(plain, key), key, figures.paddedKey, figures.paddedPeriod);
        }
    }
}

void runLongTrials(Bench& bench, ShapeFigures& figures)
{
    for (int run = 0; run < longRuns; ++run) {
        // With a longest period of 57 this draws 0 to 49, hence periods 8 to 57.
        const int period = 8 + int(bench.randomBelow(longestPeriod - 8 + 1));
        const QList<int> key = keyOfPeriod(bench, period);
        // A passage with a code that the key would raise above 255 cannot
        // be enciphered; another is drawn.
        QByteArray cipher;
        // The key stays as drawn; only the passage changes.
        while (cipher.isEmpty())
            cipher = Bench::encipher(bench.passage(longLength), key);
        measure(bench, cipher, key, figures.longKey, figures.longPeriod);
    }
}

void printShapeRows(const std::vector<ShapeFigures>& all)
{
    std::printf("\nPadded: plain texts of 20, 31, 42, 53 and 63 characters padded with dots to 64 as the cipher tool "
                "pads them, keys of 4 to 16 digits (65 per kind). Long: %d messages of %lld characters per kind, "
                "keys of 8 to 57 digits. Key in full with the right period given; period ranked first; ms of wall "
                "clock per analysis (mean / 95th percentile)\n\n",
                longRuns, (long long)longLength);
    std::printf("| kind | padded: key in full | period first | ms key | ms period | long: key in full | period first "
                "| ms key | ms period |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    ShapeFigures total;
    total.kind = QStringLiteral("**all kinds**");
    auto row = [](const ShapeFigures& f) {
        std::printf("| %s | %.1f%% | %.1f%% | %.1f / %.1f | %.1f / %.1f | %.1f%% | %.1f%% | %.1f / %.1f | %.1f / %.1f |\n",
                    qPrintable(f.kind), f.paddedKey.share(), f.paddedPeriod.share(), f.paddedKey.meanMs(),
                    f.paddedKey.percentile95(), f.paddedPeriod.meanMs(), f.paddedPeriod.percentile95(),
                    f.longKey.share(), f.longPeriod.share(), f.longKey.meanMs(), f.longKey.percentile95(),
                    f.longPeriod.meanMs(), f.longPeriod.percentile95());
    };
    for (const ShapeFigures& figures : all) {
        row(figures);
        // Merging the tallies keeps every single time, which the percentiles in the last row need.
        total.paddedKey.add(figures.paddedKey);
        total.paddedPeriod.add(figures.paddedPeriod);
        total.longKey.add(figures.longKey);
        total.longPeriod.add(figures.longPeriod);
    }
    row(total);
}
