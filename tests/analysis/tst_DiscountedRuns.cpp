// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CharacterCounts.h"
#include "DiscountedRuns.h"

#include <QTest>

// The smoothed chances of a code after a context, on small counts whose
// effect can be worked out by hand.
class DiscountedRunsTest : public QObject {
    Q_OBJECT

private slots:
    void chancesAfterAContextAddUpToOne_data();
    void chancesAfterAContextAddUpToOne();
    void codeAfterManyCodesBeatsCodeAfterOne();
    void countsOfCountsOutlivePruningAndStorage();
};

namespace {

// A base for codes no context knows: 256 equal chances that add up to 1, without which the
// smoothed chances could not add up to 1 either.
std::array<double, 256> evenBase()
{
    std::array<double, 256> base;
    base.fill(1.0 / 256);
    return base;
}

DiscountedRuns modelOf(const CharacterCounts& counts)
{
    // Static because its address is handed to the model: the array stays valid after this function
    // returns.
    static const std::array<double, 256> base = evenBase();
    const CharacterCounts::Sorted sorted = counts.sorted();
    return DiscountedRuns(sorted.runs, CharacterCounts::longestRun, sorted.countsOfCounts[CharacterCounts::longestRun], base.data());
}

std::vector<int> codesOf(const QByteArray& text)
{
    std::vector<int> codes;
    for (char c : text)
        codes.push_back(uchar(c));
    return codes;
}

}

void DiscountedRunsTest::chancesAfterAContextAddUpToOne_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::newRow("none") << QByteArray();
    QTest::newRow("seen, one code") << QByteArray("t");
    // Five codes are the longest context that counts here, since the code to be judged is the
    // sixth of a run.
    QTest::newRow("seen, five codes") << QByteArray("e cat");
    // "qqq" is not in the text but " t" is, so the model has to fall back to the end of the
    // context.
    QTest::newRow("seen only short") << QByteArray("qqq t");
    QTest::newRow("never seen") << QByteArray("\x01\x02");
}

void DiscountedRunsTest::chancesAfterAContextAddUpToOne()
{
    QFETCH(QByteArray, context);
    CharacterCounts counts;
    counts.add("the cat sat on the mat; the cat ate the rat. that is the cat that the rat ate.");
    const DiscountedRuns model = modelOf(counts);
    const std::vector<int> history = codesOf(context);
    double total = 0;
    for (int code = 0; code < 256; ++code) {
        // The model takes a pointer just past the last code of the context and the number of codes
        // before it; with no context that number is 0.
        const double share = model.share(history.data() + history.size(), int(history.size()), code);
        // Most of the 256 codes never occur in the text, and even these must keep some chance.
        QVERIFY(share > 0);
        total += share;
    }
    QVERIFY2(qAbs(total - 1.0) < 1e-5, qPrintable(QString::number(total, 'g', 10)));
}

// "x" and "y" are seen as often, "x" only ever after "q", "y" after many
// different codes: after a context that says nothing, "y" is the likelier.
void DiscountedRunsTest::codeAfterManyCodesBeatsCodeAfterOne()
{
    CharacterCounts counts;
    counts.add("qx qx qx qx qx qx ay by cy dy ey fy");
    const DiscountedRuns model = modelOf(counts);
    // "z" is not in the text, so the choice rests on the six different codes before "y" against
    // the single one before "x".
    const int unseen[] = {'z'};
    QVERIFY(model.share(unseen + 1, 1, 'y') > model.share(unseen + 1, 1, 'x'));
    const int afterQ[] = {'q'};
    QVERIFY(model.share(afterQ + 1, 1, 'x') > model.share(afterQ + 1, 1, 'y'));
}

void DiscountedRunsTest::countsOfCountsOutlivePruningAndStorage()
{
    CharacterCounts counts;
    // These 31 characters hold 26 runs of six codes, which the tally must account for: 3 seen
    // once, 1 seen twice and 7 seen three times give 3 + 2 + 21 = 26.
    counts.add("abcdefg abcdefg abcdefg abcdxyz");
    const CharacterCounts::CountsOfCounts before = counts.countsOfCounts();
    QCOMPARE(before[6][0], std::uint64_t(3)); // " abcdx", "abcdxy", "bcdxyz"
    QCOMPARE(before[6][1], std::uint64_t(1)); // " abcde"
    QCOMPARE(before[6][2], std::uint64_t(7)); // "abcdef" to "g abcd"
    counts.prune(3, 3);
    QVERIFY(counts.countsOfCounts() == before);
    // Pruned runs can no longer be recounted, so the stored form has to carry the tally itself.
    QVERIFY(CharacterCounts::sortedFromSerialized(counts.serialized()).countsOfCounts == before);
    QVERIFY(CharacterCounts::fromSerialized(counts.serialized()).countsOfCounts() == before);
    // "abcdef" now comes a fourth time, so the tally from before must not be given out again.
    counts.add(QByteArray("abcdefg"));
    QVERIFY(counts.countsOfCounts() != before);
}

QTEST_GUILESS_MAIN(DiscountedRunsTest)
#include "tst_DiscountedRuns.moc"
