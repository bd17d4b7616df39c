// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "EnglishPassage.h"
#include "PaddedMessages.h"
#include "PeriodFinder.h"
#include "Transposition.h"

#include <QSet>
#include <QTest>

class PeriodFinderTest : public QObject {
    Q_OBJECT

private slots:
    void findsPeriod_data();
    void findsPeriod();
    void findsPeriodOfShortUnusualTexts_data();
    void findsPeriodOfShortUnusualTexts();
    void ranksEveryPeriodOnce();
    void findsPeriodOfPaddedMessages_data();
    void findsPeriodOfPaddedMessages();
    void shortTexts();
};

void PeriodFinderTest::findsPeriod_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("codeSteps");
    QTest::newRow("period 1") << QByteArray("4") << 64 << 0;
    // A doubled key of one digit is that digit twice: period 1, not 2.
    QTest::newRow("period 1, 24 characters") << QByteArray("7") << 24 << 0;
    QTest::newRow("period 1, 8 characters") << QByteArray("0") << 8 << 0;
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
        if (i > 0)
            QVERIFY(ranking[i - 1].score >= ranking[i].score);
    }
    QCOMPARE(periods.size(), DigitKey::kLongestPeriod);
    QCOMPARE(*std::min_element(periods.begin(), periods.end()), 1);
    QCOMPARE(*std::max_element(periods.begin(), periods.end()), DigitKey::kLongestPeriod);
    QCOMPARE(ranking.first().period, 5);
    // Bits per character above the weakest period: the weakest scores 0, and
    // English under its own key reads a few bits per character better (5.8
    // here), not a total over the text's 1,074 characters.
    QCOMPARE(ranking.last().score, 0.0);
    QVERIFY2(ranking.first().score > 1 && ranking.first().score < 8, qPrintable(QString::number(ranking.first().score)));
}

// The cipher tool pads a plain text shorter than 64 characters with dots to
// 64; the dots fit the right period and its multiples alone.
void PeriodFinderTest::findsPeriodOfPaddedMessages_data()
{
    addPaddedMessageRows();
}

void PeriodFinderTest::findsPeriodOfPaddedMessages()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    const QByteArray padded = paddedAsTheCipherToolPads(plain);
    const QList<PeriodScore> ranking = PeriodFinder().rank(DigitKey::encipher(padded, DigitKey::shiftValues(key)).text);
    QCOMPARE(ranking.first().period, int(key.size()));
    QCOMPARE(ranking.first().decodeSteps, 0);
}

// Writing unlike the model's prose, 64 characters under keys of 12 to 38
// digits: taken at the model's word, a long period (50 to 57) outscored the
// right one on every row, each character picking a shift of its own.
void PeriodFinderTest::findsPeriodOfShortUnusualTexts_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("shell command")
        << QByteArray("PKG_CONFIG_PATH=/usr/lib/pkgconfig ./configure --prefix=/opt/x\r\n") << QByteArray("597297796348");
    QTest::newRow("rare letters") << QByteArray("Zounds! Quixotic jinx; vex'd by fjords & zephyrs, quoth Bjorn.\r\n")
                                  << QByteArray("5226808662766315568333541");
    QTest::newRow("error message") << QByteArray("ERROR 0x80070005: access denied (code=5, errno=EACCES) at 12:04")
                                   << QByteArray("47003843218446288838607928867736952091");
    QTest::newRow("legal clause") << QByteArray("sect. 4(b)(ii): the Licensee shall not, without prior consent,.")
                                  << QByteArray("704734144868314436378504910744");
    QTest::newRow("old speech") << QByteArray("\"Hwaet!\" quoth he; \"ye knaves, begone ere the moon doth rise\"")
                                << QByteArray("5361786111662329204120134277018");
    QTest::newRow("recipe") << QByteArray("1. Preheat to 180 C. 2. Mix 2 cups flour, 1 tsp salt, 3 eggs!!\r\n")
                            << QByteArray("5481606985259676933205030");
}

void PeriodFinderTest::findsPeriodOfShortUnusualTexts()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    const QByteArray cipher = DigitKey::encipher(plain.left(64), DigitKey::shiftValues(key)).text;
    const QList<PeriodScore> ranking = PeriodFinder().rank(cipher);
    QCOMPARE(ranking.first().period, int(key.size()));
    QCOMPARE(ranking.first().decodeSteps, 0);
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
