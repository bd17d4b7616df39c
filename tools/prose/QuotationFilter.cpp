// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuotationFilter.h"

#include <algorithm>

namespace {

// Keeps ASCII letters only, in lower case, so "To be, or" and "to be\r\nor" both give "tobeor".
QByteArray lettersOf(const QByteArray& text)
{
    QByteArray letters;
    letters.reserve(text.size());
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            letters.append(c);
        else if (c >= 'A' && c <= 'Z')
            letters.append(char(c + 32));
    }
    return letters;
}

// Calls visit with the rolling hash of each run of quotedLetters letters
// that falls in the sampled quarter of hashes, until visit returns true.
template<typename Visit>
void forEachSampledRun(const QByteArray& letters, Visit visit)
{
    // Unsigned arithmetic wraps modulo 2^64, so adding and later taking away a letter stays exact.
    constexpr std::uint64_t base = 1099511628211ULL;
    std::uint64_t power = 1;
    // The weight of the letter that leaves the run, once the hash has been multiplied for the new
    // one.
    for (int i = 0; i < QuotationFilter::quotedLetters; ++i)
        power *= base;
    std::uint64_t hash = 0;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        hash = hash * base + uchar(letters[i]);
        if (i >= QuotationFilter::quotedLetters)
            hash -= power * uchar(letters[i - QuotationFilter::quotedLetters]);
        // The hash itself decides the sampling, so a shared run is sampled in both texts or in
        // neither.
        if (i + 1 >= QuotationFilter::quotedLetters && ((hash >> 32) & 3) == 0 && visit(hash))
            return;
    }
}

}

// Returning false keeps the scan going to the end of each text; the sort is what binary_search in
// quotes relies on.
QuotationFilter::QuotationFilter(const QList<QByteArray>& quotedTexts)
{
    for (const QByteArray& text : quotedTexts) {
        forEachSampledRun(lettersOf(text), [this](std::uint64_t hash) {
            m_sampled.push_back(hash);
            return false;
        });
    }
    std::sort(m_sampled.begin(), m_sampled.end());
}

// Stops at the first hit. A piece of fewer than 40 letters has no run and never counts as quoting.
bool QuotationFilter::quotes(const QByteArray& piece) const
{
    bool found = false;
    forEachSampledRun(lettersOf(piece), [&](std::uint64_t hash) {
        found = std::binary_search(m_sampled.begin(), m_sampled.end(), hash);
        return found;
    });
    return found;
}

QByteArray QuotationFilter::piecesQuotingNone(const QByteArray& collection) const
{
    QByteArray kept;
    QByteArray piece;
    auto endPiece = [&] {
        if (!quotes(piece))
            kept += piece + '\n';
        piece.clear();
    };
    for (const QByteArray& line : collection.split('\n')) {
        if (line.startsWith('%'))
            endPiece();
        else if (!line.startsWith('#'))
            piece += line + '\n';
    }
    // The last piece has no "%" line after it to end it.
    endPiece();
    return kept;
}
