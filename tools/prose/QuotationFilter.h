// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <vector>

// Finds the pieces of a collection (a game's lore) that quote
// other texts, so that a model can learn from the collection without
// learning the texts it is measured on. A piece quotes a text when both
// hold a run of quotedLetters letters, case, blanks, line breaks and
// punctuation aside. Runs are sampled (a quarter of them, by their hash),
// so a shared run of 40 letters is found one time in four and one of 100
// letters all but surely.
class QuotationFilter {
public:
    static constexpr int quotedLetters = 40;

    explicit QuotationFilter(const QList<QByteArray>& quotedTexts);

    bool quotes(const QByteArray& piece) const;

    // The collection without the pieces that quote: pieces are parted by
    // lines that begin with "%"; lines that begin with "#" are comments,
    // left out as well.
    QByteArray piecesQuotingNone(const QByteArray& collection) const;

private:
    std::vector<std::uint64_t> m_sampled; // sorted
};
