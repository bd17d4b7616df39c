// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Report.h"

#include <cstdio>

namespace {

// Writes the benchmark figures to standard output as Markdown tables, one row per kind of writing
// or per variant of the key search. The tables by kind fold the tallies of each kind into a local
// total, from which the "all kinds" figures are worked out. Since the totals are local, the tables
// can be printed again after each further kind without counting anything twice. The shared lists
// of lengths and ablations set the columns and rows, so the tallies passed in must be indexed in
// the same order.
void printSpecialRow(const QString& kind, const KindFigures& figures, bool bold)
{
    const char* mark = bold ? "**" : "";
    // The cut keys are counted in doubled as well, so taking them away leaves the keys that were
    // not cut: 40 hits of 50 less 14 of 20 gives 26 of 30, or 86.7%. Only trials and hits are
    // adjusted; the times in uncut still cover all doubled keys, so use nothing but its share().
    Tally uncut = figures.doubled;
    uncut.trials -= figures.doubledCut.trials;
    uncut.hits -= figures.doubledCut.hits;
    // mark goes on both sides of a cell, and is empty for ordinary rows. The times and the last
    // two shares stay plain even in the bold row.
    std::printf("| %s%s%s | %s%.1f%%%s | %.1f / %.1f | %s%.1f%%%s | %.1f / %.1f | %s%.1f%%%s | %.1f / %.1f / %.1f "
                "| %s%.1f%%%s | %.1f%% | %.1f%% |\n",
                mark, qPrintable(kind), mark, mark, figures.cribPlace.share(), mark, figures.cribPlace.meanMs(),
                figures.cribPlace.meanProcessorMs(), mark, figures.cribKey.share(), mark, figures.cribKey.meanMs(),
                figures.cribKey.meanProcessorMs(), mark, figures.doubled.share(), mark, figures.doubled.meanMs(),
                figures.doubled.meanProcessorMs(), figures.doubled.slowestProcessor, mark,
                figures.doubledPeriod.share(), mark, uncut.share(), figures.doubledCut.share());
}

}

void printSpecialRows(const std::vector<KindFigures>& all)
{
    std::printf("\nCribs of 8 characters from the plain text, right period given, periods 8-57; "
                "doubled keys (half lengths 4-56, so periods 8-57), right period given for the key, "
                "the period searched among 1-57 on at least 64 characters; "
                "ms per analysis: wall clock / processor (/ slowest processor)\n\n"
                "| kind | crib: place first, 1 char/position | ms | crib: key in full, 2 chars/position | ms "
                "| doubled key in full, 2 chars/position | ms | doubled key: period first "
                "| doubled key in full: 4-28 digits | 29-56 digits (cut at 57) |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    KindFigures total;
    for (const KindFigures& figures : all) {
        printSpecialRow(figures.kind, figures, false);
        // Tallies are added up instead of averaging percentages, so each kind weighs by its
        // trials: 1 hit of 10 and 90 of 90 make 91%, not the 55% of a plain average.
        total.cribPlace.add(figures.cribPlace);
        total.cribKey.add(figures.cribKey);
        total.doubled.add(figures.doubled);
        total.doubledPeriod.add(figures.doubledPeriod);
        total.doubledCut.add(figures.doubledCut);
    }
    printSpecialRow(QStringLiteral("all kinds"), total, true);
    // A percentile cannot be had from the percentiles of the kinds; it needs the time of every
    // trial, which add() has gathered in total.
    std::printf("\n95th percentile of the wall clock per analysis, all kinds (ms): crib place %.1f, crib key %.1f, "
                "doubled key %.1f\n",
                total.cribPlace.percentile95(), total.cribKey.percentile95(), total.doubled.percentile95());
}

namespace {

// column picks the member to print, so the period and the key tables share this code. That member
// must hold one tally per entry of charactersPerPosition, as the KindFigures constructor arranges.
void printTable(const char* title, const std::vector<KindFigures>& all, const std::vector<Tally> KindFigures::*column)
{
    std::printf("\n%s, by kind left out of the model (rows) and characters per key position (columns)\n\n| kind |",
                title);
    for (int c : charactersPerPosition)
        std::printf(" %d |", c);
    // The separator row needs as many cells as the heading: one for the kind, then a right-aligned
    // one per length.
    std::printf("\n|---|");
    for (std::size_t c = 0; c < charactersPerPosition.size(); ++c)
        std::printf("---:|");
    std::printf("\n");
    std::vector<Tally> total(charactersPerPosition.size());
    for (const KindFigures& figures : all) {
        std::printf("| %s |", qPrintable(figures.kind));
        for (std::size_t c = 0; c < charactersPerPosition.size(); ++c) {
            std::printf(" %.1f%% |", (figures.*column)[c].share());
            total[c].add((figures.*column)[c]);
        }
        std::printf("\n");
    }
    std::printf("| **all kinds** |");
    for (const Tally& tally : total)
        std::printf(" **%.1f%%** |", tally.share());
    std::printf("\n");
}

void printTimes(const std::vector<KindFigures>& all)
{
    std::printf("\nTime per analysis, all kinds (ms of wall clock; mean, 95th percentile and slowest of all trials)\n\n"
                "| chars/position | period search | 95th percentile | slowest | key search | 95th percentile | slowest |\n"
                "|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t c = 0; c < charactersPerPosition.size(); ++c) {
        // Fresh tallies for each length, merged over the kinds, so that the percentile and the
        // slowest time are taken over all their trials.
        Tally period, key;
        for (const KindFigures& figures : all) {
            period.add(figures.period[c]);
            key.add(figures.key[c]);
        }
        std::printf("| %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", charactersPerPosition[c], period.meanMs(),
                    period.percentile95(), period.slowest, key.meanMs(), key.percentile95(), key.slowest);
    }
}

}

// tallies[a] belongs to ablations[a], and its entries to ablationLengths in order. There must be a
// row for every ablation, and a row with another number of entries would not line up with the
// heading.
void printAblation(const std::vector<std::vector<Tally>>& tallies)
{
    std::printf("\nKey search with a part left out: key in full, periods %d-57, all kinds left out in turn\n\n"
                "| key search |", shortestKeyPeriod);
    for (int c : ablationLengths)
        std::printf(" %d char/position | ms |", c);
    std::printf("\n|---|");
    for (std::size_t c = 0; c < ablationLengths.size(); ++c)
        std::printf("---:|---:|");
    std::printf("\n");
    for (std::size_t a = 0; a < ablations.size(); ++a) {
        std::printf("| %s |", ablations[a].first);
        for (const Tally& tally : tallies[a])
            std::printf(" %.1f%% | %.1f |", tally.share(), tally.meanMs());
        std::printf("\n");
    }
}

void printFigures(const std::vector<KindFigures>& all)
{
    std::printf("\n## By kind of writing left out of the model (%zu kinds so far)\n", all.size());
    printTable("Period ranked first (periods 1-57, passages of at least 64 characters)", all, &KindFigures::period);
    printTable("Key recovered in full (right period given, periods 8-57)", all, &KindFigures::key);
    printTimes(all);
    printSpecialRows(all);
}
