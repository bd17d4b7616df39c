// analysis-benchmark: how often the analysis finds the key period and the
// whole key of English texts enciphered with random digit keys.
//
// The passages come from English prose that every Debian system ships, read
// as typed (tools/prose/TypedProse.h), and from other texts than those the
// English model was built from (tools/make-english-model). Each trial takes a
// random passage, enciphers it with a random key of digits 0 to 9 or, as the
// puzzle maker makes them, 1 to 9 ("0" made "2"), and asks the analysis for
// the period (passages of at least 64 characters) and, given the right
// period, for the key. A key whose digits repeat with a shorter period counts
// as a key of the shorter one.
//
// Usage: analysis-benchmark [--trials N] [--seed S] [--keys C] [PROSE_FILE...]
// N trials for each period and each number of characters per key position;
// --keys C runs only the key trials at C characters per key position.

#include "DigitKey.h"
#include "PeriodFinder.h"
#include "ShiftSuggester.h"
#include "Transposition.h"
#include "TypedProse.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <random>
#include <vector>

namespace {

const QStringList defaultProse = {
    QStringLiteral("/usr/share/common-licenses/GPL-2"),
    QStringLiteral("/usr/share/common-licenses/GPL-1"),
    QStringLiteral("/usr/share/common-licenses/LGPL-2.1"),
    QStringLiteral("/usr/share/common-licenses/MPL-1.1"),
    QStringLiteral("/usr/share/common-licenses/Artistic"),
    QStringLiteral("/usr/share/common-licenses/BSD"),
};

const std::vector<int> charactersPerPosition = {1, 2, 3, 4, 6, 8, 16};
constexpr qsizetype shortestPeriodText = 64;

enum class Digits { ZeroToNine, OneToNine };

struct Options {
    int keysOnly = 0; // characters per key position of a quick key-only run, or 0
    int trials = 20;
    unsigned seed = 1;
    QStringList prose = defaultProse;
};

struct Tally {
    int trials = 0;
    int hits = 0;
    double milliseconds = 0;
    void add(bool hit, double ms)
    {
        ++trials;
        hits += hit ? 1 : 0;
        milliseconds += ms;
    }
    double share() const { return trials ? 100.0 * hits / trials : 0.0; }
    double meanMs() const { return trials ? milliseconds / trials : 0.0; }
};

class Bench {
public:
    Bench(QByteArray prose, unsigned seed)
        : m_prose(std::move(prose))
        , m_random(seed)
    {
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

    QByteArray encipher(const QByteArray& plain, const QList<int>& key)
    {
        return DigitKey::encipher(plain, key).text;
    }

    const PeriodFinder finder;
    const ShiftSuggester suggester;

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
    const QList<int> shifts = bench.suggester.suggest(cipher, key.size());
    *ms = msSince(timer);
    return shifts == key;
}

struct Tables {
    // [characters per position index][period][digits]
    std::vector<std::vector<std::vector<Tally>>> period, key;
    Tables()
        : period(charactersPerPosition.size(), std::vector<std::vector<Tally>>(DigitKey::kLongestPeriod + 1, std::vector<Tally>(2)))
        , key(period)
    {
    }
};

Tally sum(const std::vector<std::vector<Tally>>& byPeriod, int from, int to, int digits)
{
    Tally total;
    for (int p = from; p <= to; ++p) {
        for (int d = 0; d < 2; ++d) {
            if (digits >= 0 && d != digits)
                continue;
            total.trials += byPeriod[p][d].trials;
            total.hits += byPeriod[p][d].hits;
            total.milliseconds += byPeriod[p][d].milliseconds;
        }
    }
    return total;
}

void runTrials(Bench& bench, const Options& options, Tables& tables)
{
    for (std::size_t c = 0; c < charactersPerPosition.size(); ++c) {
        for (int period = 1; period <= DigitKey::kLongestPeriod; ++period) {
            for (int trial = 0; trial < options.trials; ++trial) {
                const Digits digits = trial % 2 == 0 ? Digits::ZeroToNine : Digits::OneToNine;
                const QList<int> key = bench.key(period, digits);
                const qsizetype length = qsizetype(charactersPerPosition[c]) * period;
                double ms = 0;
                const bool keyFound = findsKey(bench, bench.encipher(bench.passage(length), key), key, &ms);
                tables.key[c][period][int(digits)].add(keyFound, ms);
                const QByteArray cipher = bench.encipher(bench.passage(std::max(length, shortestPeriodText)), key);
                const bool periodFound = findsPeriod(bench, cipher, smallestPeriod(key), 0, &ms);
                tables.period[c][period][int(digits)].add(periodFound, ms);
            }
        }
        std::fprintf(stderr, "done: %d characters per key position\n", charactersPerPosition[c]);
    }
}

void printSummary(const Tables& tables)
{
    std::printf("\nBy characters per key position (period tests: passages of at least %lld characters)\n\n",
                (long long)shortestPeriodText);
    std::printf("| chars/position | period first, 1-57 | digits 0-9 | digits 1-9 | ms per period search "
                "| key in full, 8-57 | key in full, 1-57 | digits 0-9 | digits 1-9 | ms per key |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t c = 0; c < charactersPerPosition.size(); ++c) {
        const auto& period = tables.period[c];
        const auto& key = tables.key[c];
        std::printf("| %d | %.1f%% | %.1f%% | %.1f%% | %.2f | %.1f%% | %.1f%% | %.1f%% | %.1f%% | %.3f |\n",
                    charactersPerPosition[c], sum(period, 1, DigitKey::kLongestPeriod, -1).share(),
                    sum(period, 1, DigitKey::kLongestPeriod, 0).share(), sum(period, 1, DigitKey::kLongestPeriod, 1).share(),
                    sum(period, 1, DigitKey::kLongestPeriod, -1).meanMs(), sum(key, 8, DigitKey::kLongestPeriod, -1).share(),
                    sum(key, 1, DigitKey::kLongestPeriod, -1).share(), sum(key, 1, DigitKey::kLongestPeriod, 0).share(),
                    sum(key, 1, DigitKey::kLongestPeriod, 1).share(), sum(key, 1, DigitKey::kLongestPeriod, -1).meanMs());
    }
}

void printByPeriod(const char* title, const std::vector<std::vector<std::vector<Tally>>>& table)
{
    std::printf("\n%s, by period (rows) and characters per key position (columns)\n\n| period |", title);
    for (int c : charactersPerPosition)
        std::printf(" %d |", c);
    std::printf("\n|---:|");
    for (std::size_t c = 0; c < charactersPerPosition.size(); ++c)
        std::printf("---:|");
    std::printf("\n");
    for (int period = 1; period <= DigitKey::kLongestPeriod; ++period) {
        std::printf("| %d |", period);
        for (std::size_t c = 0; c < charactersPerPosition.size(); ++c)
            std::printf(" %.0f%% |", sum(table[c], period, period, -1).share());
        std::printf("\n");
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
                const QList<int> key = bench.key(period, trial % 2 == 0 ? Digits::ZeroToNine : Digits::OneToNine);
                QByteArray cipher = bench.encipher(bench.passage(qsizetype(characters) * period), key);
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

void printLongText(Bench& bench)
{
    constexpr qsizetype length = 65535;
    constexpr int runs = 5;
    std::printf("\nA text of %lld characters, period 57 (mean of %d runs)\n\n", (long long)length, runs);
    std::printf("| riffle steps | ms per period search | found | ms per key | key in full |\n|---:|---:|---:|---:|---:|\n");
    for (int steps = 0; steps <= 1; ++steps) {
        Tally periods, keys;
        for (int run = 0; run < runs; ++run) {
            const QList<int> key = bench.key(DigitKey::kLongestPeriod, Digits::ZeroToNine);
            const QByteArray plain = bench.passage(length);
            QByteArray cipher = bench.encipher(plain, key);
            for (int s = 0; s < steps; ++s)
                cipher = Transposition::code(cipher);
            double ms = 0;
            const bool periodFound = findsPeriod(bench, cipher, smallestPeriod(key), steps, &ms);
            periods.add(periodFound, ms);
            QByteArray untransposed = cipher;
            for (int s = 0; s < steps; ++s)
                untransposed = Transposition::decode(untransposed);
            const bool keyFound = findsKey(bench, untransposed, key, &ms);
            keys.add(keyFound, ms);
        }
        std::printf("| %d | %.1f | %d/%d | %.1f | %d/%d |\n", steps, periods.meanMs(), periods.hits, runs,
                    keys.meanMs(), keys.hits, runs);
    }
}

void printKeysOnly(Bench& bench, const Options& options)
{
    Tally tally;
    for (int period = 8; period <= DigitKey::kLongestPeriod; ++period) {
        for (int trial = 0; trial < options.trials; ++trial) {
            const QList<int> key = bench.key(period, trial % 2 == 0 ? Digits::ZeroToNine : Digits::OneToNine);
            double ms = 0;
            const QByteArray cipher = bench.encipher(bench.passage(qsizetype(options.keysOnly) * period), key);
            const bool found = findsKey(bench, cipher, key, &ms);
            tally.add(found, ms);
        }
    }
    std::printf("\nKey in full at %d characters per key position, periods 8-57: %.1f%% of %d, %.2f ms per key\n",
                options.keysOnly, tally.share(), tally.trials, tally.meanMs());
}

Options parse(int argc, char* argv[])
{
    Options options;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--trials") && i + 1 < argc)
            options.trials = std::max(1, atoi(argv[++i]));
        else if (arg == QLatin1String("--keys") && i + 1 < argc)
            options.keysOnly = std::max(1, atoi(argv[++i]));
        else if (arg == QLatin1String("--seed") && i + 1 < argc)
            options.seed = unsigned(atol(argv[++i]));
        else
            files.append(arg);
    }
    if (!files.isEmpty())
        options.prose = files;
    return options;
}

}

int main(int argc, char* argv[])
{
    const Options options = parse(argc, argv);
    QString error;
    QByteArray prose = TypedProse::readFiles(options.prose, &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "analysis-benchmark: %s\n", qPrintable(error));
        return 1;
    }
    while (prose.size() < 65535)
        prose += "\r\n\r\n" + prose;
    std::printf("Analysis benchmark: %d trials per period and characters per key position, seed %u, "
                "%lld characters of prose\n", options.trials, options.seed, (long long)prose.size());
    Bench bench(prose, options.seed);
    if (options.keysOnly > 0) {
        printKeysOnly(bench, options);
        return 0;
    }
    printLongText(bench);
    Tables tables;
    runTrials(bench, options, tables);
    printSummary(tables);
    printByPeriod("Period ranked first", tables.period);
    printByPeriod("Key recovered in full", tables.key);
    printRiffles(bench, options);
    return 0;
}
