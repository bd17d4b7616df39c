// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// analysis-benchmark: how often the analysis finds the key period and the
// whole key of English texts enciphered with random digit keys, measured on
// kinds of writing the English model has not seen.
//
// The English of tools/prose/EnglishSources.cpp comes in kinds of writing
// (dictionary, satire, hacker lore, manuals, licences). For each kind the
// benchmark builds a model from all the other kinds (and the word list and
// English of other kinds, less what quotes any measured kind), as
// make-english-model builds the committed one, and measures on random
// passages of the kind left out. Each trial enciphers a passage with a random
// key of digits 0 to 9 or, as the puzzle maker makes them, 1 to 9 ("0" made
// "2"), and asks for the period (passages of at least 64 characters) and,
// given the right period, for the key. A key whose digits repeat with a
// shorter period counts as a key of the shorter one.
//
// Usage: analysis-benchmark [--trials N] [--seed S] [--keys C] [--periods C] [--kind NAME]
//                           [--without triple|pairs|refiner|beam|mirror]... [--ablation on]
//                           [--budget CHARACTERS] [--times on] [--cribs on] [--doubled on]
//                           [--padded on] [--long on] [--threads N] [--together on [--own on]]
// N trials for each period and each number of characters per key position;
// --keys C runs only the key trials at C characters per key position and
// counts the misses where the right key reads better than the answer;
// --periods C runs only the period trials at C characters per key position
// and tells each miss;
// --kind measures on that kind alone; --without leaves a part of the key
// search out; --ablation on prints only the table of the key search with
// each part left out in turn; --budget sets the key search's work budget in
// characters scored (-1: none; ShiftSuggester::defaultLimits() unless given); --times on prints only
// the time of Suggest Shifts and of a crib placed under every period over
// message lengths, --cribs on only the crib trials and --doubled on only the
// doubled-key trials (both together: the two); --padded on only messages
// padded as the cipher tool pads them, --long on only messages of 65,535
// characters (both together: the two); --threads N runs the analysis on at
// most N threads (one per core unless given). --together on runs only the trials of
// solving together (TogetherTrials.h) at 1.5, 2 and 3 characters per key
// position; with --own on their passages come from the kinds the model was
// built from (where the threshold of a sure position is chosen), not from
// the kind left out.

#include "Bench.h"
#include "BenchOptions.h"
#include "EnglishSources.h"
#include "ParallelWork.h"
#include "Report.h"
#include "ShapeTrials.h"
#include "TogetherTrials.h"
#include "Trials.h"

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Options options = parse(argc, argv);
    setParallelThreads(options.threads);
    QString error;
    const QList<EnglishSources::Kind> kinds = EnglishSources::kinds();
    std::vector<CharacterCounts> countsOfKind;
    std::vector<QByteArray> textOfKind;
    const CharacterCounts inEveryModel = EnglishSources::countsInEveryModel(&error);
    for (const EnglishSources::Kind& kind : kinds) {
        QByteArray text;
        for (const QString& path : kind.paths)
            text += EnglishSources::read(path, &error) + "\r\n\r\n";
        countsOfKind.push_back(EnglishSources::countsOf(kind.paths, &error));
        textOfKind.push_back(text);
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "analysis-benchmark: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("Analysis benchmark: %d trials per period and characters per key position, seed %u; "
                "key search without: %s\n", options.trials, options.seed, qPrintable(partsLeftOut(options.parts)));
    std::printf("Each kind is measured with a model built from the other kinds, the word list and the other English.\n");
    std::vector<KindFigures> all;
    std::vector<ShapeFigures> shapeFigures;
    std::vector<TogetherFigures> togetherFigures;
    Tally quick;
    std::vector<std::vector<Tally>> ablationTallies(ablations.size(), std::vector<Tally>(ablationLengths.size()));
    for (int k = 0; k < kinds.size(); ++k) {
        if (!options.kind.isEmpty() && kinds[k].name != options.kind)
            continue;
        CharacterCounts counts = inEveryModel;
        for (int other = 0; other < kinds.size(); ++other) {
            if (other != k)
                counts.add(countsOfKind[other]);
        }
        EnglishSources::pruneForModel(counts);
        QByteArray measured = textOfKind[k];
        if (options.ownKinds) {
            measured.clear();
            for (int other = 0; other < kinds.size(); ++other) {
                if (other != k)
                    measured += textOfKind[other];
            }
        }
        Bench bench(measured, counts, options);
        if (options.togetherOnly) {
            TogetherFigures figures;
            figures.kind = options.ownKinds ? QStringLiteral("not ") + kinds[k].name : kinds[k].name;
            runTogetherTrials(bench, options, figures);
            togetherFigures.push_back(figures);
            printTogetherRows(togetherFigures);
            continue;
        }
        if (options.ablation) {
            for (std::size_t a = 0; a < ablations.size(); ++a) {
                const ShiftSuggester suggester(bench.model, ablations[a].second, SearchLimits{options.budget});
                for (std::size_t c = 0; c < ablationLengths.size(); ++c)
                    ablationTallies[a][c].add(keysOnly(bench, options, ablationLengths[c], suggester));
            }
            std::printf("\nAfter %s:\n", qPrintable(kinds[k].name));
            printAblation(ablationTallies);
            continue;
        }
        if (options.timesOnly) {
            std::printf("\n## Left out: %s\n", qPrintable(kinds[k].name));
            printSuggestTimes(bench);
            printCribTimes(bench);
            continue;
        }
        if (options.paddedOnly || options.longOnly) {
            ShapeFigures figures;
            figures.kind = kinds[k].name;
            if (options.paddedOnly)
                runPaddedTrials(bench, figures);
            if (options.longOnly)
                runLongTrials(bench, figures);
            shapeFigures.push_back(figures);
            printShapeRows(shapeFigures);
            continue;
        }
        if (options.cribsOnly || options.doubledOnly) {
            KindFigures figures;
            figures.kind = kinds[k].name;
            if (options.cribsOnly)
                runCribTrials(bench, options, figures);
            if (options.doubledOnly)
                runDoubledTrials(bench, options, figures);
            all.push_back(figures);
            printSpecialRows(all);
            continue;
        }
        if (options.periodsOnly > 0) {
            const Tally tally = periodsOnly(bench, options, options.periodsOnly);
            std::printf("%s: period first at %d characters per key position (at least %lld), periods 1-57: "
                        "%.1f%% of %d, %.1f ms per ranking\n",
                        qPrintable(kinds[k].name), options.periodsOnly, (long long)shortestPeriodText, tally.share(),
                        tally.trials, tally.meanMs());
            quick.add(tally);
            continue;
        }
        if (options.keysOnly > 0) {
            const Tally tally = keysOnly(bench, options, options.keysOnly, bench.suggester);
            std::printf("%s: key in full at %d characters per key position, periods %d-57: %.1f%% of %d, "
                        "%.1f ms per key, slowest %.1f; %d of the misses are the search's\n",
                        qPrintable(kinds[k].name), options.keysOnly, shortestKeyPeriod, tally.share(), tally.trials,
                        tally.meanMs(), tally.slowest, tally.searchMisses);
            quick.add(tally);
            continue;
        }
        std::printf("\n## Left out: %s (%lld characters)\n", qPrintable(kinds[k].name), (long long)textOfKind[k].size());
        printLongTexts(bench);
        printSuggestTimes(bench);
        printCribTimes(bench);
        if (all.empty())
            printRiffles(bench, options);
        KindFigures figures;
        figures.kind = kinds[k].name;
        runTrials(bench, options, figures);
        runCribTrials(bench, options, figures);
        runDoubledTrials(bench, options, figures);
        all.push_back(figures);
        printFigures(all);
    }
    if (options.ablation)
        return 0;
    if (options.periodsOnly > 0) {
        std::printf("all kinds: %.1f%% of %d, %.1f ms per ranking\n", quick.share(), quick.trials, quick.meanMs());
        return 0;
    }
    if (options.keysOnly > 0) {
        std::printf("all kinds: %.1f%% of %d, %.1f ms per key, slowest %.1f; %d of the misses are the search's\n",
                    quick.share(), quick.trials, quick.meanMs(), quick.slowest, quick.searchMisses);
        return 0;
    }
    return 0;
}
