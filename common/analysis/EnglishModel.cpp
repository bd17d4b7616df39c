// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnglishModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Codes that typed English may contain besides those seen in the source prose
// get most of the mass set aside for unseen codes; the rest goes to all codes.
bool isTypable(int code)
{
    return (code >= 32 && code < 127) || code == 13 || code == 10 || code == 9;
}

constexpr double unseenWeight = 8.0;

int folded(int code)
{
    return code >= 'A' && code <= 'Z' ? code + 32 : code;
}

bool isLetter(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// The analysis cannot work without its model, and every program that asks
// for it would only give wrong answers: say what is missing and stop.
CharacterCounts::Sorted installedCounts()
{
    QString error;
    CharacterCounts::Sorted counts = EnglishModel::readCounts(EnglishModel::countsPath(), &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(EXIT_FAILURE);
    }
    return counts;
}

std::uint64_t foldedKey(std::uint64_t runKey)
{
    const int length = CharacterCounts::runLength(runKey);
    int codes[CharacterCounts::longestRun];
    for (int k = 0; k < length; ++k)
        codes[k] = folded(CharacterCounts::runCode(runKey, k));
    return CharacterCounts::runKey(codes, length);
}

using Runs = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

// The runs with capital letters made small, in ascending order, counts of
// runs that fold together added. Runs without capitals stay in order, so
// only those with capitals need sorting before the two are merged.
Runs foldedRuns(const Runs& runs)
{
    Runs small, capital;
    small.reserve(runs.size());
    for (const auto& [runKey, count] : runs) {
        const std::uint64_t key = foldedKey(runKey);
        (key == runKey ? small : capital).emplace_back(key, count);
    }
    std::sort(capital.begin(), capital.end());
    Runs merged(small.size() + capital.size());
    std::merge(small.begin(), small.end(), capital.begin(), capital.end(), merged.begin());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        if (kept > 0 && merged[kept - 1].first == merged[i].first)
            merged[kept - 1].second += merged[i].second;
        else
            merged[kept++] = merged[i];
    }
    merged.resize(kept);
    return merged;
}

}

const EnglishModel& EnglishModel::standard()
{
    static const EnglishModel model(installedCounts());
    return model;
}

QString EnglishModel::countsPath()
{
    return QDir::cleanPath(programFolder() + QStringLiteral("/../share/vexlore/english-model.counts"));
}

CharacterCounts::Sorted EnglishModel::readCounts(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The English model's counts cannot be read from %1: %2 (the analysis needs them)")
                     .arg(path, file.errorString());
        return {};
    }
    CharacterCounts::Sorted counts = CharacterCounts::sortedFromSerialized(file.readAll());
    if (counts.runs.empty())
        *error = QStringLiteral("%1 holds no English model's counts (the analysis needs them)").arg(path);
    return counts;
}

EnglishModel::EnglishModel(const CharacterCounts& counts)
    : EnglishModel(counts.sorted())
{
}

EnglishModel::EnglishModel(const CharacterCounts::Sorted& counts)
    : m_singleShares(256)
    , m_singles(codeCount, impossible)
    , m_pairs(std::size_t(codeCount) * codeCount, impossible)
    , m_symbols(codeCount, 0)
    , m_tripleCorrections(std::size_t(symbolCount) * symbolCount * symbolCount, 0.0f)
{
    buildSingles(counts);
    buildRuns(counts);
    buildPairs();
    buildTriples();
    buildFoldedRuns(counts);
    buildCases();
}

void EnglishModel::buildSingles(const CharacterCounts::Sorted& counts)
{
    double total = 0;
    int typable = 0;
    for (int c = 0; c < 256; ++c) {
        total += double(counts.singles[c]);
        typable += isTypable(c) ? 1 : 0;
    }
    for (int c = 0; c < 256; ++c) {
        const double base = 0.1 / 256 + (isTypable(c) ? 0.9 / typable : 0.0);
        m_singleShares[c] = (double(counts.singles[c]) + unseenWeight * base) / (total + unseenWeight);
        m_singles[c - lowestCode] = float(std::log(m_singleShares[c]));
    }
}

void EnglishModel::buildRuns(const CharacterCounts::Sorted& counts)
{
    for (const auto& [runKey, count] : counts.runs) {
        if (CharacterCounts::runLength(runKey) <= 3)
            m_runs.append(runKey, double(count), 0.0);
    }
    m_runs.index();
    m_contexts = m_runs.contexts();
}

double EnglishModel::runCount(const RunTable& runs, const int* codes, int length)
{
    const RunTable::Entry* entry = runs.find(key(codes, length));
    return entry ? entry->total : 0.0;
}

// Witten-Bell smoothing: after a context that was followed by t different
// codes in n runs, a code seen k times after it gets (k + t * q) / (n + t),
// q being its probability after the context one code shorter.
void EnglishModel::buildPairs()
{
    for (int a = 0; a < 256; ++a) {
        const RunTable::Entry* context = m_contexts.find(key(&a, 1));
        for (int b = 0; b < 256; ++b) {
            double share = m_singleShares[b];
            if (context) {
                const int run[2] = {a, b};
                share = (runCount(m_runs, run, 2) + context->kinds * share) / (context->total + context->kinds);
            }
            m_pairs[index(a, b)] = float(std::log(share));
        }
    }
}

void EnglishModel::buildTriples()
{
    std::vector<int> typable;
    for (int c = 0; c < 256; ++c) {
        if (c == 13 || c == 10 || (c >= 32 && c < 127)) {
            typable.push_back(c);
            m_symbols[c - lowestCode] = int(typable.size());
        }
    }
    for (int a : typable) {
        for (int b : typable) {
            const int context[2] = {a, b};
            const RunTable::Entry* found = m_contexts.find(key(context, 2));
            if (!found)
                continue;
            for (int c : typable) {
                const int run[3] = {a, b, c};
                const double share = (runCount(m_runs, run, 3) + found->kinds * std::exp(double(next(b, c))))
                    / (found->total + found->kinds);
                m_tripleCorrections[(symbol(a) * symbolCount + symbol(b)) * symbolCount + symbol(c)]
                    = float(std::log(share)) - next(b, c);
            }
        }
    }
}

void EnglishModel::buildFoldedRuns(const CharacterCounts::Sorted& counts)
{
    for (int c = 0; c < 256; ++c)
        m_singleFoldedShares[folded(c)] += m_singleShares[c];
    m_foldedRuns = DiscountedRuns(foldedRuns(counts.runs), CharacterCounts::longestRun,
                                  counts.countsOfCounts[CharacterCounts::longestRun], m_singleFoldedShares);
}

int EnglishModel::caseClass(int code)
{
    if (code >= 'A' && code <= 'Z')
        return 0;
    return code >= 'a' && code <= 'z' ? 1 : 2;
}

void EnglishModel::buildCases()
{
    double cases[3][2] = {{1, 1}, {1, 1}, {1, 1}};
    for (const RunTable::Entry& run : m_runs.entries()) {
        if (CharacterCounts::runLength(run.key) != 2)
            continue;
        const int first = CharacterCounts::runCode(run.key, 0);
        const int second = CharacterCounts::runCode(run.key, 1);
        if (isLetter(second))
            cases[caseClass(first)][second >= 'a' ? 1 : 0] += double(run.total);
    }
    for (int row = 0; row < 3; ++row) {
        const double total = cases[row][0] + cases[row][1];
        m_capitalScores[row][0] = std::log(cases[row][0] / total);
        m_capitalScores[row][1] = std::log(cases[row][1] / total);
    }
}

float EnglishModel::after(const int* history, int historyLength, int code) const
{
    if (code < 0 || code > 255)
        return impossible;
    int usable = historyLength < longestHistory ? historyLength : longestHistory;
    // Only the codes after the last one outside 0 to 255 make a context.
    int run[longestHistory];
    int length = 0;
    while (length < usable && history[-1 - length] >= 0 && history[-1 - length] <= 255)
        ++length;
    // The smoothed runs' shorter lengths count how many different codes came
    // before a run, not how often it was seen: right where a longer context
    // knows too little, wrong for the first codes of a text, which have no
    // longer context. Those are read from the dense tables' counts.
    if (length <= longestDenseHistory) {
        if (length == 0)
            return single(code);
        return length == 1 ? next(history[-1], code) : triple(history[-2], history[-1], code);
    }
    const double caseScore = isLetter(code) ? m_capitalScores[caseClass(history[-1])][code >= 'a' ? 1 : 0] : 0.0;
    for (int k = 0; k < length; ++k)
        run[k] = folded(history[k - length]);
    return float(std::log(m_foldedRuns.share(run + length, length, folded(code))) + caseScore);
}
