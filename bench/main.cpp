// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// analysis-benchmark: how often the analysis finds the key period and the
// whole key of English texts enciphered with random digit keys, measured on
// kinds of writing the English model has not seen.
//
// The English of tools/prose/EnglishSources.cpp comes in kinds of writing
// (dictionary, satire, hacker lore, manuals, licences). For each kind the
// benchmark builds a model from all the other kinds (and the word list), as
// make-english-model builds the committed one, and measures on random
// passages of the kind left out. Each trial enciphers a passage with a random
// key of digits 0 to 9 or, as the puzzle maker makes them, 1 to 9 ("0" made
// "2"), and asks for the period (passages of at least 64 characters) and,
// given the right period, for the key. A key whose digits repeat with a
// shorter period counts as a key of the shorter one.
//
// Usage: analysis-benchmark [--trials N] [--seed S] [--keys C] [--kind NAME]
//                           [--without triple|pairs|refiner|beam]... [--ablation on]
// N trials for each period and each number of characters per key position;
// --keys C runs only the key trials at C characters per key position;
// --kind measures on that kind alone; --without leaves a part of the key
// search out; --ablation on prints only the table of the key search with
// each part left out in turn.

#include "CribPlacer.h"
#include "DigitKey.h"
#include "EnglishSources.h"
#include "PeriodFinder.h"
#include "ShiftSuggester.h"
#include "Transposition.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

const std::vector<int> charactersPerPosition = {1, 2, 3, 4, 6, 8, 16};
constexpr int longestPeriod = DigitKey::kLongestPeriod;
constexpr int shortestKeyPeriod = 8;
constexpr qsizetype shortestPeriodText = 64;

enum class Digits { ZeroToNine, OneToNine };

struct Options {
    int keysOnly = 0; // characters per key position of a quick key-only run, or 0
    int trials = 20;
    unsigned seed = 1;
    QString kind;
    KeySearchParts parts;
    bool ablation = false;
};

// The key search with each of its parts left out in turn.
const std::vector<std::pair<const char*, KeySearchParts>> ablations = {
    {"every part", {}},
    {"without the triple lattice", {false, true, true, true}},
    {"without the pair lattice", {true, false, true, true}},
    {"without the refiner", {true, true, false, true}},
    {"without the beam", {true, true, true, false}},
};
const std::vector<int> ablationLengths = {1, 2, 4};

struct Tally {
    int trials = 0;
    int hits = 0;
    double milliseconds = 0;
    double slowest = 0;
    void add(bool hit, double ms)
    {
        ++trials;
        hits += hit ? 1 : 0;
        milliseconds += ms;
        slowest = std::max(slowest, ms);
    }
    void add(const Tally& other)
    {
        trials += other.trials;
        hits += other.hits;
        milliseconds += other.milliseconds;
        slowest = std::max(slowest, other.slowest);
    }
    double share() const { return trials ? 100.0 * hits / trials : 0.0; }
    double meanMs() const { return trials ? milliseconds / trials : 0.0; }
};

// One kind of writing held out: its text, and the analysis with a model
// built without it.
class Bench {
public:
    Bench(QByteArray prose, const CharacterCounts& counts, const Options& options)
        : model(counts)
        , finder(model)
        , suggester(model, options.parts)
        , placer(model)
        , m_prose(std::move(prose))
        , m_random(options.seed)
    {
        while (m_prose.size() < 65535)
            m_prose += "\r\n\r\n" + m_prose;
    }

    QByteArray passage(qsizetype length)
    {
        std::uniform_int_distribution<qsizetype> start(0, m_prose.size() - length);
        return m_prose.mid(start(m_random), length);
    }

    QList<int> key(int period, Digits digits)
    {
        std::uniform_int_distribution<int> digit(0, 9);
        QList<int> shifts;
        for (int i = 0; i < period; ++i) {
            const int d = digit(m_random);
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
        return std::uniform_int_distribution<qsizetype>(0, limit - 1)(m_random);
    }

    const EnglishModel model;
    const PeriodFinder finder;
    const ShiftSuggester suggester;
    const CribPlacer placer;

private:
    QByteArray m_prose;
    std::mt19937 m_random;
};

// A key whose digits repeat with a shorter period (such as 3535) is a key of
// that period too: the analysis should then name the shorter one.
int smallestPeriod(const QList<int>& key)
{
    for (int p = 1; p < key.size(); ++p) {
        bool repeats = key.size() % p == 0;
        for (qsizetype i = p; repeats && i < key.size(); ++i)
            repeats = key[i] == key[i % p];
        if (repeats)
            return p;
    }
    return int(key.size());
}

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

bool findsPeriod(Bench& bench, const QByteArray& cipher, int period, int steps, double* ms)
{
    QElapsedTimer timer;
    timer.start();
    const QList<PeriodScore> ranking = bench.finder.rank(cipher);
    *ms = msSince(timer);
    return !ranking.isEmpty() && ranking.first().period == period && ranking.first().decodeSteps == steps;
}

bool findsKey(Bench& bench, const QByteArray& cipher, const QList<int>& key, double* ms)
{
    QElapsedTimer timer;
    timer.start();
    const QList<int> shifts = bench.suggester.suggest(cipher, int(key.size()));
    *ms = msSince(timer);
    return shifts == key;
}

// Figures of one kind, by characters per key position, and for cribs and
// doubled keys.
struct KindFigures {
    QString kind;
    std::vector<Tally> period, key;
    Tally cribPlace, cribKey, doubled;
    KindFigures()
        : period(charactersPerPosition.size())
        , key(charactersPerPosition.size())
    {
    }
};

Digits digitsOfTrial(int trial)
{
    return trial % 2 == 0 ? Digits::ZeroToNine : Digits::OneToNine;
}

void runTrials(Bench& bench, const Options& options, KindFigures& figures)
{
    for (std::size_t c = 0; c < charactersPerPosition.size(); ++c) {
        for (int period = 1; period <= DigitKey::kLongestPeriod; ++period) {
            for (int trial = 0; trial < options.trials; ++trial) {
                const QList<int> key = bench.key(period, digitsOfTrial(trial));
                const qsizetype length = qsizetype(charactersPerPosition[c]) * period;
                double ms = 0;
                if (period >= shortestKeyPeriod) {
                    const bool keyFound = findsKey(bench, Bench::encipher(bench.passage(length), key), key, &ms);
                    figures.key[c].add(keyFound, ms);
                }
                const QByteArray cipher = Bench::encipher(bench.passage(std::max(length, shortestPeriodText)), key);
                const bool periodFound = findsPeriod(bench, cipher, smallestPeriod(key), 0, &ms);
                figures.period[c].add(periodFound, ms);
            }
        }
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
                const qsizetype at = bench.randomBelow(plain.size() - cribLength + 1);
                const QByteArray cipher = Bench::encipher(plain, key);
                QElapsedTimer timer;
                timer.start();
                const QList<CribPlace> places = bench.placer.place(cipher, plain.mid(at, cribLength), {period}, 1);
                const double ms = msSince(timer);
                if (perPosition == 1)
                    figures.cribPlace.add(!places.isEmpty() && places.first().position == at, ms);
                else
                    figures.cribKey.add(!places.isEmpty() && places.first().shifts == key, ms);
            }
        }
    }
}

// Doubled keys as the cipher tool makes them: random digits followed by
// their reverse, cut at 57; 2 characters per key position of the doubled key.
void runDoubledTrials(Bench& bench, const Options& options, KindFigures& figures)
{
    for (int half = shortestKeyPeriod / 2; half <= longestPeriod - 1; ++half) {
        for (int trial = 0; trial < options.trials; ++trial) {
            QList<int> key = bench.key(half, digitsOfTrial(trial));
            for (int i = half - 1; i >= 0; --i)
                key.append(key[i]);
            key = key.first(std::min<qsizetype>(key.size(), longestPeriod));
            const QByteArray cipher = Bench::encipher(bench.passage(2 * key.size()), key);
            double ms = 0;
            const bool found = findsKey(bench, cipher, key, &ms);
            figures.doubled.add(found, ms);
        }
    }
}

void printSpecialRows(const std::vector<KindFigures>& all)
{
    std::printf("\nCribs of 8 characters from the plain text, right period given, periods 8-57; "
                "doubled keys (half lengths 4-56, so periods 8-57), right period given\n\n"
                "| kind | crib: place first, 1 char/position | ms | crib: key in full, 2 chars/position | ms "
                "| doubled key in full, 2 chars/position | ms |\n|---|---:|---:|---:|---:|---:|---:|\n");
    Tally place, key, doubled;
    for (const KindFigures& figures : all) {
        std::printf("| %s | %.1f%% | %.1f | %.1f%% | %.1f | %.1f%% | %.1f |\n", qPrintable(figures.kind),
                    figures.cribPlace.share(), figures.cribPlace.meanMs(), figures.cribKey.share(),
                    figures.cribKey.meanMs(), figures.doubled.share(), figures.doubled.meanMs());
        place.add(figures.cribPlace);
        key.add(figures.cribKey);
        doubled.add(figures.doubled);
    }
    std::printf("| **all kinds** | **%.1f%%** | %.1f | **%.1f%%** | %.1f | **%.1f%%** | %.1f |\n", place.share(),
                place.meanMs(), key.share(), key.meanMs(), doubled.share(), doubled.meanMs());
}

void printTable(const char* title, const std::vector<KindFigures>& all, const std::vector<Tally> KindFigures::*column)
{
    std::printf("\n%s, by kind left out of the model (rows) and characters per key position (columns)\n\n| kind |",
                title);
    for (int c : charactersPerPosition)
        std::printf(" %d |", c);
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
    std::printf("\nTime per analysis, all kinds (ms; mean, and slowest of all trials)\n\n"
                "| chars/position | period search | slowest | key search | slowest |\n|---:|---:|---:|---:|---:|\n");
    for (std::size_t c = 0; c < charactersPerPosition.size(); ++c) {
        Tally period, key;
        for (const KindFigures& figures : all) {
            period.add(figures.period[c]);
            key.add(figures.key[c]);
        }
        std::printf("| %d | %.1f | %.1f | %.1f | %.1f |\n", charactersPerPosition[c], period.meanMs(), period.slowest,
                    key.meanMs(), key.slowest);
    }
}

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
    for (qsizetype length : {qsizetype(1000), qsizetype(4000), qsizetype(65535)}) {
        Tally periods, keys;
        for (int run = 0; run < runs; ++run) {
            const QList<int> key = bench.key(longestPeriod, Digits::ZeroToNine);
            const QByteArray cipher = Bench::encipher(bench.passage(length), key);
            double ms = 0;
            const bool periodFound = findsPeriod(bench, cipher, smallestPeriod(key), 0, &ms);
            periods.add(periodFound, ms);
            const bool keyFound = findsKey(bench, cipher, key, &ms);
            keys.add(keyFound, ms);
        }
        std::printf("| %lld | %.1f | %d/%d | %.1f | %.1f | %d/%d |\n", (long long)length, periods.meanMs(),
                    periods.hits, runs, keys.meanMs(), keys.slowest, keys.hits, runs);
    }
}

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
            const bool found = suggester.suggest(cipher, period) == key;
            ms = msSince(timer);
            tally.add(found, ms);
        }
    }
    return tally;
}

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

// The figures of the kinds measured so far: each kind takes minutes.
void printFigures(const std::vector<KindFigures>& all)
{
    std::printf("\n## By kind of writing left out of the model (%zu kinds so far)\n", all.size());
    printTable("Period ranked first (periods 1-57, passages of at least 64 characters)", all, &KindFigures::period);
    printTable("Key recovered in full (right period given, periods 8-57)", all, &KindFigures::key);
    printTimes(all);
    printSpecialRows(all);
}

Options parse(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (arg == QLatin1String("--trials"))
            options.trials = std::max(1, value.toInt());
        else if (arg == QLatin1String("--keys"))
            options.keysOnly = std::max(1, value.toInt());
        else if (arg == QLatin1String("--seed"))
            options.seed = value.toUInt();
        else if (arg == QLatin1String("--ablation"))
            options.ablation = value == QLatin1String("on");
        else if (arg == QLatin1String("--kind"))
            options.kind = value;
        else if (arg == QLatin1String("--without") && value == QLatin1String("triple"))
            options.parts.tripleLattice = false;
        else if (arg == QLatin1String("--without") && value == QLatin1String("pairs"))
            options.parts.pairLattice = false;
        else if (arg == QLatin1String("--without") && value == QLatin1String("refiner"))
            options.parts.refiner = false;
        else if (arg == QLatin1String("--without") && value == QLatin1String("beam"))
            options.parts.beam = false;
        else
            std::fprintf(stderr, "analysis-benchmark: ignored: %s %s\n", argv[i], argv[i + 1]);
    }
    return options;
}

QString partsLeftOut(const KeySearchParts& parts)
{
    QStringList out;
    if (!parts.tripleLattice)
        out << QStringLiteral("triple lattice");
    if (!parts.pairLattice)
        out << QStringLiteral("pair lattice");
    if (!parts.refiner)
        out << QStringLiteral("refiner");
    if (!parts.beam)
        out << QStringLiteral("beam");
    return out.isEmpty() ? QStringLiteral("none") : out.join(QStringLiteral(", "));
}

}

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Options options = parse(argc, argv);
    QString error;
    const QList<EnglishSources::Kind> kinds = EnglishSources::kinds();
    std::vector<CharacterCounts> countsOfKind;
    std::vector<QByteArray> textOfKind;
    const CharacterCounts words = EnglishSources::countsOf(EnglishSources::wordLists(), &error);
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
    std::printf("Each kind is measured with a model built from the other kinds and the word list.\n");
    std::vector<KindFigures> all;
    Tally quick;
    std::vector<std::vector<Tally>> ablationTallies(ablations.size(), std::vector<Tally>(ablationLengths.size()));
    for (int k = 0; k < kinds.size(); ++k) {
        if (!options.kind.isEmpty() && kinds[k].name != options.kind)
            continue;
        CharacterCounts counts = words;
        for (int other = 0; other < kinds.size(); ++other) {
            if (other != k)
                counts.add(countsOfKind[other]);
        }
        EnglishSources::pruneForModel(counts);
        Bench bench(textOfKind[k], counts, options);
        if (options.ablation) {
            for (std::size_t a = 0; a < ablations.size(); ++a) {
                const ShiftSuggester suggester(bench.model, ablations[a].second);
                for (std::size_t c = 0; c < ablationLengths.size(); ++c)
                    ablationTallies[a][c].add(keysOnly(bench, options, ablationLengths[c], suggester));
            }
            std::printf("\nAfter %s:\n", qPrintable(kinds[k].name));
            printAblation(ablationTallies);
            continue;
        }
        if (options.keysOnly > 0) {
            const Tally tally = keysOnly(bench, options, options.keysOnly, bench.suggester);
            std::printf("%s: key in full at %d characters per key position, periods %d-57: %.1f%% of %d, %.1f ms per key\n",
                        qPrintable(kinds[k].name), options.keysOnly, shortestKeyPeriod, tally.share(), tally.trials,
                        tally.meanMs());
            quick.add(tally);
            continue;
        }
        std::printf("\n## Left out: %s (%lld characters)\n", qPrintable(kinds[k].name), (long long)textOfKind[k].size());
        printLongTexts(bench);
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
    if (options.keysOnly > 0) {
        std::printf("all kinds: %.1f%% of %d, %.1f ms per key\n", quick.share(), quick.trials, quick.meanMs());
        return 0;
    }
    return 0;
}
