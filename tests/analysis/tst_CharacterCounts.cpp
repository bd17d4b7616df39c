// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CharacterCounts.h"

#include <QTest>

#include <algorithm>

// The counts the English model is built from, and the compact form the
// programs carry them in.
class CharacterCountsTest : public QObject {
    Q_OBJECT

private slots:
    void countsRunsAndKeepsThemThroughStorage();
    void pruneDropsRareLongRunsOnly();
    void damagedDataGivesNoCounts_data();
    void damagedDataGivesNoCounts();
};

namespace {

// Packs the run into the key its count is stored under. A run the table does not hold reads as 0,
// so 0 may mean never seen, pruned, or too long to be kept.
std::uint32_t countOf(const CharacterCounts& counts, const QByteArray& run)
{
    std::vector<int> codes;
    // Going through uchar turns byte 0xFF into code 255; a plain char may be signed and would give
    // -1.
    for (char c : run)
        codes.push_back(uchar(c));
    const auto found = counts.runs().find(CharacterCounts::runKey(codes.data(), int(codes.size())));
    return found == counts.runs().end() ? 0 : found->second;
}

}

void CharacterCountsTest::countsRunsAndKeepsThemThroughStorage()
{
    CharacterCounts counts;
    // Runs may overlap: "abcabc" starts at 0 and 3, which makes 2, and "ab" at 0, 3 and 6, which
    // makes 3.
    counts.add("abcabcabc\xff\r\n");
    QCOMPARE(counts.single('a'), std::uint64_t(3));
    QCOMPARE(counts.single(0xFF), std::uint64_t(1));
    QCOMPARE(countOf(counts, "ab"), 3u);
    QCOMPARE(countOf(counts, "abcabc"), 2u);
    QCOMPARE(countOf(counts, "abcabca"), 0u); // longer than longestRun
    QCOMPARE(countOf(counts, "c\xff\r\n"), 1u);

    const CharacterCounts stored = CharacterCounts::fromSerialized(counts.serialized());
    QCOMPARE(stored.runs(), counts.runs());
    for (int code = 0; code < 256; ++code)
        QCOMPARE(stored.single(code), counts.single(code));
    // Writing the loaded counts again must give the same bytes, whether the counts came from text
    // or from storage.
    QCOMPARE(stored.serialized(), counts.serialized());

    // The model reads the stored runs straight into ascending order.
    const CharacterCounts::Sorted sorted = CharacterCounts::sortedFromSerialized(counts.serialized());
    QCOMPARE(sorted.runs, counts.sorted().runs);
    QVERIFY(std::is_sorted(sorted.runs.begin(), sorted.runs.end()));
    QCOMPARE(sorted.singles[0xFF], std::uint64_t(1));
}

void CharacterCountsTest::pruneDropsRareLongRunsOnly()
{
    CharacterCounts counts;
    counts.add("the cat, the hat, the bat");
    // "e ca" and "the " both have four codes, so only their counts, 1 and 3, decide which of them
    // goes.
    counts.prune(3, 2);
    QCOMPARE(countOf(counts, "at,"), 2u);   // short: kept though rare
    QCOMPARE(countOf(counts, "e ca"), 0u);  // long and seen once: dropped
    QCOMPARE(countOf(counts, "the "), 3u);  // long and common: kept
}

void CharacterCountsTest::damagedDataGivesNoCounts_data()
{
    CharacterCounts counts;
    counts.add("some text");
    const QByteArray good = counts.serialized();
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    // The rest of the data is good, so the first four bytes alone must get it refused.
    QTest::newRow("other format") << QByteArray("VCC1") + good.mid(4);
    // Here the start is good, and only the missing end can give the damage away.
    QTest::newRow("cut short") << good.left(good.size() - 6);
}

void CharacterCountsTest::damagedDataGivesNoCounts()
{
    QFETCH(QByteArray, data);
    QVERIFY(CharacterCounts::fromSerialized(data).isEmpty());
    QVERIFY(CharacterCounts::sortedFromSerialized(data).runs.empty());
}

QTEST_GUILESS_MAIN(CharacterCountsTest)
#include "tst_CharacterCounts.moc"
