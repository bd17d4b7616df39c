#include "EnglishModel.h"

#include "EnglishCounts.h"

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
{
    buildSingles();
    buildPairs();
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

// Witten-Bell smoothing: after a code that was followed by t different codes
// in n pairs, a pair seen k times gets (k + t * p(code)) / (n + t).
void EnglishModel::buildPairs()
{
    std::vector<double> followers(256, 0.0);
    std::vector<double> kinds(256, 0.0);
    for (int i = 0; i < EnglishCounts::pairCount; ++i) {
        followers[EnglishCounts::pairs[i].first] += double(EnglishCounts::pairs[i].count);
        kinds[EnglishCounts::pairs[i].first] += 1.0;
    }
    std::vector<double> seen(std::size_t(256) * 256, 0.0);
    for (int i = 0; i < EnglishCounts::pairCount; ++i)
        seen[EnglishCounts::pairs[i].first * 256 + EnglishCounts::pairs[i].second] = double(EnglishCounts::pairs[i].count);
    for (int a = 0; a < 256; ++a) {
        const double reserve = kinds[a] > 0 ? kinds[a] : 1.0;
        for (int b = 0; b < 256; ++b) {
            const double share = (seen[a * 256 + b] + reserve * m_singleShares[b]) / (followers[a] + reserve);
            m_pairs[index(a, b)] = float(std::log(share));
        }
    }
}
