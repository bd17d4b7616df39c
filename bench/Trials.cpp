// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Trials.h"

#include "Clocks.h"
#include "KeyRefiner.h"
#include "Transposition.h"

#include <QElapsedTimer>

#include <cstdio>
#include <ctime>

namespace {

// A key whose digits repeat with a shorter period (such as 3535) is a key of
// that period too: the analysis should then name the shorter one.
int smallestPeriod(const QList<int>& key)
{
    // Candidates rise from 1, so the first one that fits is the smallest. The full length is left
    // out of the loop because it fits trivially; a key of one digit never enters the loop.
    for (int p = 1; p < key.size(); ++p) {
        // Only divisors of the length count, since the key starts over at its end: 35353 looks
        // like 35 repeated, but its last 3 is followed by the first 3, so its period stays 5.
        bool repeats = key.size() % p == 0;
        // Each later digit is held against the one at the same place in the first p digits. For
        // 3535, p = 1 fails at 5 against 3; p = 2 matches 3 with 3 and 5 with 5, so the result is
        // 2.
        for (qsizetype i = p; repeats && i < key.size(); ++i)
            repeats = key[i] == key[i % p];
        if (repeats)
            return p;
    }
    // No shorter repeat fits, so the key's own length is its period.
    return int(key.size());
}

// A hit needs both the period and the number of decode steps of the top entry to be right. Callers
// pass smallestPeriod(key) rather than the key's length, or a right answer for a repeating key
// would count as a miss. The ranking is handed out on a miss too, which periodsOnly relies on.
bool findsPeriod(Bench& bench, const QByteArray& cipher, int period, int steps, double* ms,
                 QList<PeriodScore>* ranked = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    const QList<PeriodScore> ranking = bench.finder.rank(cipher);
    *ms = msSince(timer);
    if (ranked)
        *ranked = ranking;
    // The test for an empty ranking has to come first, because first() needs an element; an empty
    // ranking is a miss.
    return !ranking.isEmpty() && ranking.first().period == period && ranking.first().decodeSteps == steps;
}

// The search is told the right key length, so this measures the shifts alone. The answer is handed
// out whether right or wrong, so that runDoubledTrials can pass a wrong one to searchMissed.
bool findsKey(Bench& bench, const QByteArray& cipher, const QList<int>& key, double* ms, QList<int>* answer = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    const QList<int> shifts = bench.suggester.suggest(cipher, int(key.size()));
    *ms = msSince(timer);
    if (answer)
        *answer = shifts;
    // Lists are equal only when length and every digit agree: one wrong shift, or an empty answer,
    // makes the whole key a miss.
    return shifts == key;
}

// Whether the model reads the text better under the right key than under
// the answer, every digit free: then the search fell short, not the model.
bool searchMissed(const Bench& bench, const QByteArray& cipher, const QList<int>& key, const QList<int>& answer)
{
    // The refiner below is shaped for the right key's length, so an answer of another length, an
    // empty one included, is not scored and not counted against the search.
    if (answer.size() != key.size())
        return false;
    KeyRefiner refiner(bench.model, cipher, KeyShape(int(key.size())));
    // The comparison is strict: when both keys score the same, the miss is not put down to the
    // search.
    return refiner.score(key) > refiner.score(answer);
}

Digits digitsOfTrial(int trial)
{
    // Even trials draw from 0 to 9 and odd ones from 1 to 9, so two runs are enough to cover both
    // kinds of key, while a single trial covers only the first.
    return trial % 2 == 0 ? Digits::ZeroToNine : Digits::OneToNine;
}

}

void runTrials(Bench& bench, const Options& options, KindFigures& figures)
{
    for (std::size_t c = 0; c < charactersPerPosition.size(); ++c) {
        for (int period = 1; period <= DigitKey::kLongestPeriod; ++period) {
            for (int trial = 0; trial < options.trials; ++trial) {
                const QList<int> key = bench.key(period, digitsOfTrial(trial));
                const qsizetype length = qsizetype(charactersPerPosition[c]) * period;
                double ms = 0;
                // Keys shorter than this are tried for their period only, so the key tally holds
                // fewer trials than the period tally.
                if (period >= shortestKeyPeriod) {
                    const bool keyFound = findsKey(bench, Bench::encipher(bench.passage(length), key), key, &ms);
                    figures.key[c].add(keyFound, ms);
                }
                // The period search gets a passage of its own, lengthened to the minimum where the
                // key is short: at 4 characters per key position, period 10 would give 40
                // characters and is raised to 64. The key trial above keeps the unraised length.
                const QByteArray cipher = Bench::encipher(bench.passage(std::max(length, shortestPeriodText)), key);
                const bool periodFound = findsPeriod(bench, cipher, smallestPeriod(key), 0, &ms);
                figures.period[c].add(periodFound, ms);
            }
        }
        // Progress goes to standard error, so that the tables on standard output can be redirected
        // without it.
        std::fprintf(stderr, "%s: done %d characters per key position\n", qPrintable(figures.kind),
                     charactersPerPosition[c]);
    }
}

// An 8-character crib taken from the plain text: at 1 character per key
// position is its place ranked first, at 2 is the whole key right?
void runCribTrials(Bench& bench, const Options& options, KindFigures& figures)
{
    constexpr qsizetype cribLength = 8;
    for (int period = shortestKeyPeriod; period <= longestPeriod; ++period) {
        for (int trial = 0; trial < options.trials; ++trial) {
            for (int perPosition : {1, 2}) {
                const QList<int> key = bench.key(period, digitsOfTrial(trial));
                const QByteArray plain = bench.passage(qsizetype(perPosition) * period);
                // Counts the starts at which the whole crib still fits: 57 characters leave 50 of
                // them, 0 to 49. The plain text must therefore hold at least eight characters.
                const qsizetype at = bench.randomBelow(plain.size() - cribLength + 1);
                const QByteArray cipher = Bench::encipher(plain, key);
                QElapsedTimer timer;
                timer.start();
                const double start = threadProcessorMs();
                const QList<CribPlace> places = bench.placer.place(cipher, plain.mid(at, cribLength), {period}, 1);
                const double ms = msSince(timer);
                const double processor = threadProcessorMs() - start;
                // Here only the place is judged, and it must be the very one the crib was cut
                // from. The shifts are judged at 2 characters per key position, in the lines after
                // this branch.
                if (perPosition == 1) {
                    figures.cribPlace.add(!places.isEmpty() && places.first().position == at, ms, processor);
                    continue;
                }
                const bool found = !places.isEmpty() && places.first().shifts == key;
                figures.cribKey.add(found, ms, processor);
                // With no place returned there is no key to score, so such a trial is a miss that
                // is not counted as the search's.
                if (!found && !places.isEmpty())
                    figures.cribKey.searchMisses += searchMissed(bench, cipher, key, places.first().shifts);
            }
        }
    }    std::fprintf(stderr, "%s: %d of the crib keys' misses are the search's\n", qPrintable(figures.kind),
                 figures.cribKey.searchMisses);
}

// Doubled keys as the cipher tool makes them: random digits followed by
// their reverse, cut at 57; 2 characters per key position of the doubled key
// (at least 64 characters for the period, as for free keys).
void runDoubledTrials(Bench& bench, const Options& options, KindFigures& figures)
{
    // The half stops one short of the longest period, because at 57 digits the cut would leave
    // nothing of the reverse; 56 digits still keep one reversed digit.
    for (int half = shortestKeyPeriod / 2; half <= longestPeriod - 1; ++half) {
        for (int trial = 0; trial < options.trials; ++trial) {
            QList<int> key = bench.key(half, digitsOfTrial(trial));
            // Counting down from half - 1 reads only the random digits, never the ones just
            // appended: 1 2 3 becomes 1 2 3 3 2 1, with the middle digit doubled.
            for (int i = half - 1; i >= 0; --i)
                key.append(key[i]);
            // first() must not be asked for more digits than there are, hence the minimum. A half
            // of 30 makes 60 digits and loses the last three; a half of 20 keeps all 40.
            key = key.first(std::min<qsizetype>(key.size(), longestPeriod));
            const QByteArray cipher = Bench::encipher(bench.passage(2 * key.size()), key);
            double ms = 0;
            const double start = threadProcessorMs();
            QList<int> answer;
            const bool found = findsKey(bench, cipher, key, &ms, &answer);
            figures.doubled.add(found, ms, threadProcessorMs() - start);
            if (!found)
                figures.doubled.searchMisses += searchMissed(bench, cipher, key, answer);
            // Keys that lost digits to the cut are tallied a second time on their own, so
            // doubledCut is a part of doubled: a half of 29 makes 58 and is cut, one of 28 makes
            // 56 and is not.
            if (2 * half > longestPeriod)
                figures.doubledCut.add(found, ms);
            const QByteArray longer = Bench::encipher(bench.passage(std::max(2 * key.size(), shortestPeriodText)), key);
            // This overwrites ms, so both key tallies have to be added before it.
            const bool periodFound = findsPeriod(bench, longer, smallestPeriod(key), 0, &ms);
            figures.doubledPeriod.add(periodFound, ms);
        }
    }    std::fprintf(stderr, "%s: %d of the doubled keys' misses are the search's\n", qPrintable(figures.kind),
                 figures.doubled.searchMisses);
}

// Every row pools all periods for one number of steps. Lengths are not raised to the minimum used
// elsewhere, so period 1 is tried on just 16 characters.
void printRiffles(Bench& bench, const Options& options)
{
    constexpr int characters = 16;
    std::printf("\nRiffle steps applied after enciphering, %d characters per key position, periods 1-57\n\n",
                characters);
    std::printf("| Code steps | period and steps found first | ms per period search |\n|---:|---:|---:|\n");
    for (int steps = 1; steps <= PeriodFinder::mostDecodeSteps; ++steps) {
        Tally tally;
        for (int period = 1; period <= DigitKey::kLongestPeriod; ++period) {
            for (int trial = 0; trial < options.trials; ++trial) {
                const QList<int> key = bench.key(period, digitsOfTrial(trial));
                QByteArray cipher = Bench::encipher(bench.passage(qsizetype(characters) * period), key);
                // The riffle is applied to its own output, once per step, and findsPeriod then
                // expects exactly that number of decode steps along with the period.
                for (int s = 0; s < steps; ++s)
                    cipher = Transposition::code(cipher);
                double ms = 0;
                const bool found = findsPeriod(bench, cipher, smallestPeriod(key), steps, &ms);
                tally.add(found, ms);
            }
        }
        std::printf("| %d | %.1f%% | %.2f |\n", steps, tally.share(), tally.meanMs());
    }
}

void printLongTexts(Bench& bench)
{
    constexpr int runs = 3;
    std::printf("\nLonger texts, period 57 (mean of %d runs)\n\n", runs);
    std::printf("| characters | ms per period search | found | ms per key | slowest | key in full |\n"
                "|---:|---:|---:|---:|---:|---:|\n");
    // The casts give the list a single element type, which the loop over a braced list needs.
    for (qsizetype length : {qsizetype(1000), qsizetype(4000), qsizetype(65535)}) {
        Tally periods, keys;
        for (int run = 0; run < runs; ++run) {
            const QList<int> key = bench.key(longestPeriod, Digits::ZeroToNine);
            const QByteArray cipher = Bench::encipher(bench.passage(length), key);
            double ms = 0;
            const bool periodFound = findsPeriod(bench, cipher, smallestPeriod(key), 0, &ms);
            periods.add(periodFound, ms);
            // Both searches run on the same cipher text and share ms, so the period's time is
            // tallied before the key search replaces it.
            const bool keyFound = findsKey(bench, cipher, key, &ms);
            keys.add(keyFound, ms);
        }
        std::printf("| %lld | %.1f | %d/%d | %.1f | %.1f | %d/%d |\n", (long long)length, periods.meanMs(),
                    periods.hits, runs, keys.meanMs(), keys.slowest, keys.hits, runs);
    }
}

// Suggest Shifts answers within 0.2 s up to 4,000 characters and within
// 50 ms at 65,535: its time over message lengths and periods, the hardest
// being those just short of the characters per key position where the
// search gets cheaper.
void printSuggestTimes(Bench& bench)
{
    constexpr int runs = 2;
    const qsizetype lengths[] = {16, 57, 114, 228, 456, 900, 2000, 4000, 65535};
    const int periods[] = {8, 19, 31, 44, 57};
    std::printf("\nSuggest Shifts, right period given: ms per key over periods 8, 19, 31, 44 and 57 (%d runs each), "
                "wall clock and processor time\n\n", runs);
    std::printf("| characters | mean | slowest | processor mean | processor slowest | key in full | Find Key Period mean "
                "| slowest |\n|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (qsizetype length : lengths) {
        Tally keys, processor, rankings;
        for (int period : periods) {
            // Periods longer than the message are skipped: at 16 characters only period 8 remains,
            // giving 2 trials, while from 57 characters on all five give 10. That is why the row
            // prints keys.trials and not a fixed number.
            for (int run = 0; run < runs && period <= length; ++run) {
                const QList<int> key = bench.key(period, digitsOfTrial(run));
                const QByteArray cipher = Bench::encipher(bench.passage(length), key);
                const double start = threadProcessorMs();
                double ms = 0;
                const bool found = findsKey(bench, cipher, key, &ms);
                keys.add(found, ms);
                // The processor time is read before the period ranking starts, or the ranking's
                // work would be charged to the key search.
                processor.add(found, threadProcessorMs() - start);
                // Apart: in one call the time could be read before the ranking sets it.
                const bool ranked = findsPeriod(bench, cipher, smallestPeriod(key), 0, &ms);
                rankings.add(ranked, ms);
            }
        }
        std::printf("| %lld | %.1f | %.1f | %.1f | %.1f | %d/%d | %.1f | %.1f |\n", (long long)length, keys.meanMs(),
                    keys.slowest, processor.meanMs(), processor.slowest, keys.hits, keys.trials, rankings.meanMs(),
                    rankings.slowest);
    }
}

// Place Known Text with no period set: a crib from the plain text placed
// under every period, as the workbench places it.
void printCribTimes(Bench& bench)
{
    constexpr int runs = 2;
    const qsizetype lengths[] = {64, 256, 512, 1000, 2000, 4000, 16000, 65535};
    // Both are prime, so a key of either length has a shorter period only if all its digits are
    // equal; the check below compares with the period itself, without smallestPeriod.
    const int periods[] = {13, 41};
    QList<int> everyPeriod;
    for (int period = 1; period <= longestPeriod; ++period)
        everyPeriod << period;
    std::printf("\nPlace Known Text under every period 1-57: ms per crib over keys of 13 and 41 digits (%d runs each), "
                "wall clock and processor time; right period first, at a place where the crib stands in the "
                "plain text\n\n", runs);
    std::printf("| characters | crib | mean | slowest | processor mean | processor slowest | place first |\n"
                "|---:|---:|---:|---:|---:|---:|---:|\n");
    for (qsizetype length : lengths) {
        for (qsizetype cribLength : {3, 8}) {
            Tally places, processor;
            for (int period : periods) {
                for (int run = 0; run < runs; ++run) {
                    // The plain text is kept beside the cipher text because the crib is cut from
                    // it and the place found is checked against it.
                    const QByteArray plain = bench.passage(length);
                    const QByteArray cipher = Bench::encipher(plain, bench.key(period, digitsOfTrial(run)));
                    const qsizetype at = bench.randomBelow(length - cribLength + 1);
                    QElapsedTimer timer;
                    timer.start();
                    const double start = threadProcessorMs();
                    const QByteArray crib = plain.mid(at, cribLength);
                    const QList<CribPlace> found = bench.placer.place(cipher, crib, everyPeriod, 1);
                    // Any place where the crib stands in the plain text is right.
                    const bool first = !found.isEmpty() && found.first().period == period
                                       && plain.mid(found.first().position, cribLength) == crib;
                    places.add(first, msSince(timer));
                    processor.add(first, threadProcessorMs() - start);
                }
            }
            std::printf("| %lld | %lld | %.1f | %.1f | %.1f | %.1f | %d/%d |\n", (long long)length,
                        (long long)cribLength, places.meanMs(), places.slowest, processor.meanMs(), processor.slowest,
                        places.hits, places.trials);
        }
    }
}

// The suggester is passed in so that the ablation can measure searches with parts left out;
// findsKey would use the bench's own. Misses are still judged with the bench's model, whichever
// suggester answered.
Tally keysOnly(Bench& bench, const Options& options, int perPosition, const ShiftSuggester& suggester)
{
    Tally tally;
    for (int period = shortestKeyPeriod; period <= longestPeriod; ++period) {
        for (int trial = 0; trial < options.trials; ++trial) {
            const QList<int> key = bench.key(period, digitsOfTrial(trial));
            double ms = 0;
            const QByteArray cipher = Bench::encipher(bench.passage(qsizetype(perPosition) * period), key);
            QElapsedTimer timer;
            timer.start();
            const QList<int> got = suggester.suggest(cipher, period);
            const bool found = got == key;
            ms = msSince(timer);
            tally.add(found, ms);
            // Only wrong answers are scored again, after the clock has been read, so this extra
            // work does not enter the times.
            if (!found)
                tally.searchMisses += searchMissed(bench, cipher, key, got);
        }
    }
    return tally;
}

Tally periodsOnly(Bench& bench, const Options& options, int perPosition)
{
    Tally tally;
    for (int period = 1; period <= longestPeriod; ++period) {
        for (int trial = 0; trial < options.trials; ++trial) {
            const QList<int> key = bench.key(period, digitsOfTrial(trial));
            const qsizetype length = std::max(qsizetype(perPosition) * period, shortestPeriodText);
            const QByteArray cipher = Bench::encipher(bench.passage(length), key);
            const int right = smallestPeriod(key);
            double ms = 0;
            QList<PeriodScore> ranking;
            const bool found = findsPeriod(bench, cipher, right, 0, &ms, &ranking);
            tally.add(found, ms);
            // Hits are done once tallied; the rest of the loop only reports misses.
            if (found)
                continue;
            qsizetype place = 0;
            // Looks for the right period whatever its decode steps, so a miss on the steps alone
            // stops at place 0 and is told as 1st, 0.00 bits behind. If the period is absent,
            // place ends at the ranking's size, and the difference in score is not computed.
            while (place < ranking.size() && ranking[place].period != right)
                ++place;
            std::fprintf(stderr, "period %d, %lld characters: %d ranked first, the right one %lld., %.2f bits behind\n",
                         right, (long long)length, ranking.first().period, (long long)place + 1,
                         place < ranking.size() ? ranking.first().score - ranking[place].score : 0.0);
        }
    }
    return tally;
}

