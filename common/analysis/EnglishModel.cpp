#include "EnglishModel.h"

#include "EnglishCounts.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Codes that typed English may contain besides those seen in the source prose
// get most of the mass set aside for unseen codes; the rest goes to all codes.
bool isTypable(int code)
{
    return (code >= 32 && code < 127) || code == 13 || code == 10 || code == 9;
}

constexpr double unseenWeight = 8.0;

}

const EnglishModel& EnglishModel::standard()
{
    static const EnglishModel model;
    return model;
}

EnglishModel::EnglishModel()
    : m_singleShares(256)
    , m_singles(codeCount, impossible)
    , m_pairs(std::size_t(codeCount) * codeCount, impossible)
    , m_symbols(codeCount, 0)
    , m_tripleCorrections(std::size_t(symbolCount) * symbolCount * symbolCount, 0.0f)
{
    buildSingles();
    buildRuns();
    buildPairs();
    buildTriples();
}

std::uint64_t EnglishModel::key(const int* codes, int length)
{
    std::uint64_t k = std::uint64_t(length);
    for (int i = 0; i < length; ++i)
        k = (k << 8) | std::uint64_t(codes[i]);
    return k;
}

void EnglishModel::buildSingles()
{
    double total = 0;
    int typable = 0;
    for (int c = 0; c < 256; ++c) {
        total += double(EnglishCounts::singles[c]);
        typable += isTypable(c) ? 1 : 0;
    }
    for (int c = 0; c < 256; ++c) {
        const double base = 0.1 / 256 + (isTypable(c) ? 0.9 / typable : 0.0);
        m_singleShares[c] = (double(EnglishCounts::singles[c]) + unseenWeight * base) / (total + unseenWeight);
        m_singles[c - lowestCode] = float(std::log(m_singleShares[c]));
    }
}

void EnglishModel::buildRuns()
{
    for (int i = 0; i < EnglishCounts::runCount; ++i) {
        const EnglishCounts::Run& run = EnglishCounts::runs[i];
        int codes[EnglishCounts::longestRun];
        for (int k = 0; k < run.length; ++k)
            codes[k] = run.codes[k];
        m_runs.add(key(codes, run.length), double(run.count), 0.0);
        m_contexts.add(key(codes, run.length - 1), double(run.count), 1.0);
    }
}

double EnglishModel::runCount(const int* codes, int length) const
{
    const RunTable::Entry* entry = m_runs.find(key(codes, length));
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
                share = (runCount(run, 2) + context->kinds * share) / (context->total + context->kinds);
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
                const double share = (runCount(run, 3) + found->kinds * std::exp(double(next(b, c))))
                    / (found->total + found->kinds);
                m_tripleCorrections[(symbol(a) * symbolCount + symbol(b)) * symbolCount + symbol(c)]
                    = float(std::log(share)) - next(b, c);
            }
        }
    }
}

float EnglishModel::after(const int* history, int historyLength, int code) const
{
    if (code < 0 || code > 255)
        return impossible;
    int run[longestHistory + 1];
    double share = m_singleShares[code];
    const int usable = historyLength < longestHistory ? historyLength : longestHistory;
    for (int length = 1; length <= usable; ++length) {
        const int* context = history - length;
        if (context[0] < 0 || context[0] > 255)
            break;
        const RunTable::Entry* found = m_contexts.find(key(context, length));
        if (!found)
            break;
        for (int k = 0; k < length; ++k)
            run[k] = context[k];
        run[length] = code;
        static const double discount = qEnvironmentVariableIsSet("DISCOUNT") ? qEnvironmentVariableIntValue("DISCOUNT") / 100.0 : -1;
        if (discount < 0)
            share = (runCount(run, length + 1) + found->kinds * share) / (found->total + found->kinds);
        else
            share = (std::max(runCount(run, length + 1) - discount, 0.0) + discount * found->kinds * share) / found->total;
    }
    return float(std::log(share));
}
