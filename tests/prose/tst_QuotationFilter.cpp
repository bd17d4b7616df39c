// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuotationFilter.h"

#include <QTest>

// The English model learns from collections of short pieces that quote the texts
// it is measured on; the filter must find those quotations however they are
// broken into lines and punctuated, and keep what only shares a phrase.
class QuotationFilterTest : public QObject {
    Q_OBJECT

private slots:
    void findsQuotations_data();
    void findsQuotations();
    void keepsThePiecesThatQuoteNothing();
};

namespace {

// Two paragraphs with CR LF line ends. The rows below quote it by position and by wording, so a
// change here can change what they prove.
const QByteArray measured
    = "Cynic, n. A blackguard whose faulty vision sees things as they are, not as they ought to be.\r\n"
      "Hence the custom among the Scythians of plucking out a cynic's eyes to improve his vision.\r\n"
      "\r\n"
      "Every program has at least one bug and can be shortened by at least one instruction.";

}

void QuotationFilterTest::findsQuotations_data()
{
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<bool>("quotes");
    // The first line takes 94 characters with its line end, which leaves 66 of the second: the
    // piece stops inside a word, after "eye" of "eyes".
    QTest::newRow("quoted as it stands") << measured.mid(0, 160) << true;
    // The "n." is missing and the last line is in no measured text, so a piece need not match from
    // end to end to count as a quotation.
    QTest::newRow("lines broken elsewhere, other case and punctuation")
        << QByteArray("CYNIC: a blackguard whose\nfaulty vision sees things as they are -- not as they\n"
                      "OUGHT to be; hence the custom among the Scythians...\n\t\t-- Ambrose Bierce\n")
        << true;
    // Starts inside a line and runs on over the blank line, so a match may not stop at a
    // paragraph's end.
    QTest::newRow("the end of one paragraph and the start of the next")
        << QByteArray("out a cynic's eyes to improve his vision. Every program has at least one bug and can be")
        << true;
    // Five words in a row are shared, "sees things as they are"; that must stay too few to count.
    QTest::newRow("a phrase in common") << QByteArray("He sees things as they are, and likes them.\n") << false;
    QTest::newRow("the same words in another order")
        << QByteArray("Things are as they ought to be, not as a blackguard whose vision is faulty sees them.")
        << false;
    QTest::newRow("no letters") << QByteArray("1234 5678 -- %% ++\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void QuotationFilterTest::findsQuotations()
{
    QFETCH(QByteArray, piece);
    QFETCH(bool, quotes);
    const QuotationFilter filter({measured});
    QCOMPARE(filter.quotes(piece), quotes);
}

void QuotationFilterTest::keepsThePiecesThatQuoteNothing()
{
    // The quoted text comes second, so a filter that looked only at the first would fail here.
    const QuotationFilter filter({QByteArray("unrelated text"), measured});
    // A line with a lone % parts two pieces. The middle piece quotes across its own line break and
    // must go as a whole, and the # line must not come out either.
    const QByteArray collection = "# comments are no pieces\n"
                                  "A bird in the hand is worth two in the bush.\n"
                                  "%\n"
                                  "Cynic: a blackguard whose faulty vision sees things as they are,\n"
                                  "not as they ought to be.\n"
                                  "%\n"
                                  "Look before you leap.\n";
    // The kept pieces are joined by one blank line; trimming leaves the line ends around the whole
    // result open.
    QCOMPARE(filter.piecesQuotingNone(collection).trimmed(),
             QByteArray("A bird in the hand is worth two in the bush.\n\nLook before you leap."));
}

QTEST_GUILESS_MAIN(QuotationFilterTest)
#include "tst_QuotationFilter.moc"
