// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TogetherTrials.h"

#include "KeyConfidence.h"
#include "KeyRefiner.h"
#include "KeySearchTuning.h"
#include "ParallelWork.h"

#include <cmath>
#include <cstdio>

namespace {

// The alternatives a user looks through before correcting by hand.
constexpr int alternativesShown = 3;

// Counts from 0 for the first alternative. A shift that is not listed gets the size of the list,
// one past the last index.
int rankOf(const PositionConfidence& position, int shift)
{
    for (qsizetype k = 0; k < position.alternatives.size(); ++k) {
        if (position.alternatives[k].shift == shift)
            return int(k);
    }
    return int(position.alternatives.size());
}

// shifts and confidence need an entry for every position of key. Each position is counted once per
// threshold: a wrong digit with probability 0.97 is sure at a threshold of 0.95, but adds to
// wrongUnsure at 0.99. wrong comes out the same at all thresholds and is kept beside wrongUnsure
// as its whole.
void countCalibration(const QList<PositionConfidence>& confidence, const QList<int>& shifts, const QList<int>& key,
                      TogetherFigures::Row& row)
{
    for (qsizetype position = 0; position < key.size(); ++position) {
        const bool right = shifts[position] == key[position];
        for (std::size_t t = 0; t < TogetherFigures::thresholds.size(); ++t) {
            const bool sure = confidence[position].probability >= TogetherFigures::thresholds[t];
            row.sure[t] += sure;
            row.sureRight[t] += sure && right;
            row.wrong[t] += !right;
            row.wrongUnsure[t] += !right && !sure;
        }
    }
}

// Plays a user who corrects the search: it asks for a key, locks the leftmost wrong position to
// its right digit and asks again, until the key is right. It runs on several threads at once, so
// it must write only to its own row and must not draw from the random generator of bench.
void solveTogether(Bench& bench, const QByteArray& cipher, const QList<int>& key, TogetherFigures::Row& row)
{
    const int period = int(key.size());
    KeyLocks locks(period);
    int actions = 0;
    while (true) {
        const ShiftSuggester::Suggestion suggestion = bench.suggester.best(cipher, period, locks);
        const QList<PositionConfidence> confidence
            = KeyConfidence::ofSuggestion(bench.model, cipher, suggestion, locks);
        // Only the first answer counts for calibration; later ones already contain digits given by
        // the user.
        if (actions == 0)
            countCalibration(confidence, suggestion.shifts, key, row);
        // The second test bounds the loop at one correction per key position.
        if (suggestion.shifts == key || actions == period)
            break;
        KeyRefiner refiner(bench.model, cipher, KeyShape(period));
        ++row.asks;
        // The right key scoring higher than the answer means the model preferred it and the search
        // did not reach it. Otherwise the model itself favoured a wrong key.
        row.searchMisses += refiner.score(key) > refiner.score(suggestion.shifts);
        int wrong = 0;
        // Needs no bound: the break above has ruled out an answer equal to the key, so a differing
        // position exists.
        while (suggestion.shifts[wrong] == key[wrong])
            ++wrong;
        // Ranks 0 to 2 are among the alternatives shown; from rank 3 on the user has to work the
        // digit out.
        row.byHand += rankOf(confidence[wrong], key[wrong]) >= alternativesShown;
        locks.lock(wrong, key[wrong]);
        ++actions;
    }
    ++row.trials;
    row.actions += actions;
    // The counts are cumulative: a key solved with 2 actions adds to entry 2 and all later ones,
    // but not to entries 0 and 1.
    for (std::size_t within = 0; within < row.withinActions.size(); ++within)
        row.withinActions[within] += actions <= int(within);
}

double percent(int part, int whole)
{
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

void printRow(const char* kind, double perPosition, const TogetherFigures::Row& row)
{
    std::size_t shown = 0;
    // Finds the first threshold that reaches sureProbability, for the last two columns. The list
    // must hold one that high, as nothing else ends the loop.
    while (TogetherFigures::thresholds[shown] < KeySearchTuning::sureProbability)
        ++shown;
    // byHand is a share of the corrections and searchMisses a share of the wrong answers, while
    // the withinActions columns are shares of the keys.
    std::printf("| %s | %.1f | %d | %.1f%% | %.1f%% | %.1f%% | %.1f%% | %.2f | %.1f%% | %.1f%% | %.2f%% | %.1f%% |\n", kind,
                perPosition, row.trials, percent(row.withinActions[0], row.trials),
                percent(row.withinActions[1], row.trials), percent(row.withinActions[2], row.trials),
                percent(row.withinActions[4], row.trials), row.trials ? double(row.actions) / row.trials : 0.0,
                percent(row.byHand, row.actions), percent(row.searchMisses, row.asks),
                percent(row.sureRight[shown], row.sure[shown]),
                percent(row.wrongUnsure[shown], row.wrong[shown]));
}

}

// Adds raw counts, so percentages taken from a sum weigh each trial equally. A new counter in Row
// must be added here too, or it stays zero in every total.
void TogetherFigures::Row::add(const Row& other)
{
    trials += other.trials;
    for (std::size_t k = 0; k < withinActions.size(); ++k)
        withinActions[k] += other.withinActions[k];
    actions += other.actions;
    byHand += other.byHand;
    asks += other.asks;
    searchMisses += other.searchMisses;
    for (std::size_t t = 0; t < thresholds.size(); ++t) {
        sure[t] += other.sure[t];
        sureRight[t] += other.sureRight[t];
        wrong[t] += other.wrong[t];
        wrongUnsure[t] += other.wrongUnsure[t];
    }
}

// The keys and passages are drawn in turn, the trials run on every core
// and their rows added up in order: the figures are those of one thread.
void runTogetherTrials(Bench& bench, const Options& options, TogetherFigures& figures)
{
    for (std::size_t c = 0; c < TogetherFigures::perPosition.size(); ++c) {
        std::vector<std::pair<QByteArray, QList<int>>> trials;
        for (int period = shortestKeyPeriod; period <= longestPeriod; ++period) {
            for (int trial = 0; trial < options.trials; ++trial) {
                // Even trials use digits 0 to 9, odd ones 1 to 9, so the default 20 trials split
                // into ten of each per period.
                const QList<int> key = bench.key(period, trial % 2 ? Digits::OneToNine : Digits::ZeroToNine);
                // Halves round away from zero: 1.5 characters per position at period 9 give 13.5,
                // so 14 characters.
                const qsizetype length = qsizetype(std::lround(TogetherFigures::perPosition[c] * period));
                trials.emplace_back(Bench::encipher(bench.passage(length), key), key);
            }
        }
        // Sized beforehand so that each task writes to its own element and no lock is needed.
        std::vector<TogetherFigures::Row> rows(trials.size());
        forEachInParallel(int(trials.size()),
                          [&](int k) { solveTogether(bench, trials[k].first, trials[k].second, rows[k]); });
        for (const TogetherFigures::Row& row : rows)
            figures.rows[c].add(row);
    }
}

void printTogetherRows(const std::vector<TogetherFigures>& all)
{
    std::printf("\nSolving together (periods %d-%d; a position is sure at probability %.2f or more):\n",
                shortestKeyPeriod, longestPeriod, KeySearchTuning::sureProbability);
    std::printf("| kind | characters per key position | keys | 0 actions | at most 1 | at most 2 | at most 4 | "
                "mean actions | by hand | search's misses | sure and right | wrong and unsure |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    // One total per column of perPosition, summed over the kinds.
    std::array<TogetherFigures::Row, TogetherFigures::perPosition.size()> total;
    for (const TogetherFigures& figures : all) {
        for (std::size_t c = 0; c < figures.rows.size(); ++c) {
            printRow(qPrintable(figures.kind), TogetherFigures::perPosition[c], figures.rows[c]);
            total[c].add(figures.rows[c]);
        }
    }
    for (std::size_t c = 0; c < total.size(); ++c)
        printRow("all kinds", TogetherFigures::perPosition[c], total[c]);
    std::printf("\nCalibration of all kinds by threshold (sure and right / wrong and unsure):\n");
    for (std::size_t c = 0; c < total.size(); ++c) {
        std::printf("%.1f characters per key position:", TogetherFigures::perPosition[c]);
        // Shows every threshold, whereas the table above uses only the one chosen in printRow(),
        // so the effect of another sureProbability can be read off here.
        for (std::size_t t = 0; t < TogetherFigures::thresholds.size(); ++t)
            std::printf("  %.2f: %.2f%% / %.1f%%", TogetherFigures::thresholds[t],
                        percent(total[c].sureRight[t], total[c].sure[t]),
                        percent(total[c].wrongUnsure[t], total[c].wrong[t]));
        std::printf("\n");
    }
}
