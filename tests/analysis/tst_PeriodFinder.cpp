// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "EnglishPassage.h"
#include "PeriodFinder.h"
#include "Transposition.h"

#include <QSet>
#include <QTest>

class PeriodFinderTest : public QObject {
    Q_OBJECT

private slots:
    void findsPeriod_data();
    void findsPeriod();
    void ranksEveryPeriodOnce();
    void shortTexts();
};

void PeriodFinderTest::findsPeriod_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("codeSteps");
    QTest::newRow("period 1") << QByteArray("4") << 64 << 0;
    QTest::newRow("period 7, not a multiple") << QByteArray("5038271") << 120 << 0;
    QTest::newRow("puzzle key of 16, 8 characters per position") << QByteArray("3129842765112398") << 128 << 0;
    QTest::newRow("period 12, not its divisors 6, 4, 3") << QByteArray("123123123124") << 300 << 0;
    QTest::newRow("period 57") << QByteArray("905172638491027364518293746501928374650192837465019283745") << 0 << 0;
    QTest::newRow("period 9 under one riffle") << QByteArray("918273645") << 300 << 1;
    QTest::newRow("period 16 under two riffles") << QByteArray("3129842765112398") << 0 << 2;
    QTest::newRow("period 5 under three riffles") << QByteArray("27182") << 0 << 3;
    // Too short for the keys of free digits (period 47 would win); the
    // mirrored keys, with half as many unknowns, explain it.
    QTest::newRow("doubled key of 30 digits cut at 57, 1 character per position")
        << QByteArray("314159265358979323846264338327723833462648323979853562951") << 57 << 0;
}

void PeriodFinderTest::findsPeriod()
{
    QFETCH(QByteArray, key);
    QFETCH(int, length);
    QFETCH(int, codeSteps);
    const QByteArray plain = length > 0 ? englishPassage().left(length) : englishPassage();
    QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    for (int step = 0; step < codeSteps; ++step)
        cipher = Transposition::code(cipher);
    const QList<PeriodScore> ranking = PeriodFinder().rank(cipher);
    QVERIFY(!ranking.isEmpty());
    QCOMPARE(ranking.first().period, int(key.size()));
    QCOMPARE(ranking.first().decodeSteps, codeSteps);
}

void PeriodFinderTest::ranksEveryPeriodOnce()
{
    const QByteArray cipher = DigitKey::encipher(englishPassage(), DigitKey::shiftValues("31415")).text;
    const QList<PeriodScore> ranking = PeriodFinder().rank(cipher, 0);
    QCOMPARE(ranking.size(), DigitKey::kLongestPeriod);
    QSet<int> periods;
    for (qsizetype i = 0; i < ranking.size(); ++i) {
        periods.insert(ranking[i].period);
        QCOMPARE(ranking[i].decodeSteps, 0);
        QVERIFY(ranking[i].score >= 0);
        if (i > 0)
            QVERIFY(ranking[i - 1].score >= ranking[i].score);
    }
    QCOMPARE(periods.size(), DigitKey::kLongestPeriod);
    QCOMPARE(*std::min_element(periods.begin(), periods.end()), 1);
    QCOMPARE(*std::max_element(periods.begin(), periods.end()), DigitKey::kLongestPeriod);
    QCOMPARE(ranking.first().period, 5);
    QVERIFY(ranking.first().score > 0);
}

void PeriodFinderTest::shortTexts()
{
    const PeriodFinder finder;
    QVERIFY(finder.rank(QByteArray()).isEmpty());
    const QList<PeriodScore> ranking = finder.rank("Vjg\"ecv", 3);
    QCOMPARE(ranking.size(), 7);
    for (const PeriodScore& entry : ranking)
        QVERIFY(entry.period >= 1 && entry.period <= 7);
}

QTEST_GUILESS_MAIN(PeriodFinderTest)
#include "tst_PeriodFinder.moc"
