// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CribPlacer.h"
#include "DigitKey.h"
#include "EnglishPassage.h"
#include "ParallelWork.h"

#include <QTest>

#include <ctime>

namespace {

QList<int> everyPeriod()
{
    QList<int> periods;
    for (int period = 1; period <= DigitKey::kLongestPeriod; ++period)
        periods << period;
    return periods;
}

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}

// Where a known piece of the plain text can stand, and which place wins.
class CribPlacerTest : public QObject {
    Q_OBJECT

private slots:
    void placesOnlyWhereShiftsFit_data();
    void placesOnlyWhereShiftsFit();
    void rightPlaceAndKeyComeFirst_data();
    void rightPlaceAndKeyComeFirst();
    void everyPlaceDeciphersTheCrib_data();
    void everyPlaceDeciphersTheCrib();
    void cancelledPlacingGivesNoPlaces();
    void shortCribUnderEveryPeriodEndsSoon();
    void longMessageCostsAboutWhatItsStartCosts();
};

void CribPlacerTest::placesOnlyWhereShiftsFit_data()
{
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QByteArray>("crib");
    QTest::addColumn<int>("period");
    QTest::addColumn<QList<qsizetype>>("positions");
    // "c" is "a" raised by 2; "l" is "a" raised by 11, too far for a digit.
    QTest::newRow("shift 0 to 9 only") << QByteArray("cl") << QByteArray("a") << 2 << QList<qsizetype>{0};
    // Positions 0 and 2 share a key position at period 2: "a" then "a" needs 2 and 3 there.
    QTest::newRow("one key position, two shifts") << QByteArray("cxd") << QByteArray("axa") << 2 << QList<qsizetype>{};
    QTest::newRow("one key position, one shift") << QByteArray("cxc") << QByteArray("axa") << 2 << QList<qsizetype>{0};
    // "c" over "a" needs 2: at 0 that would lower the "\x01" of the same key position below code 0.
    QTest::newRow("shift lowers another character below 0")
        << QByteArray("cx\x01" "c", 4) << QByteArray("a") << 2 << QList<qsizetype>{3};
    QTest::newRow("crib longer than the message") << QByteArray("ab") << QByteArray("abc") << 1 << QList<qsizetype>{};
}

void CribPlacerTest::placesOnlyWhereShiftsFit()
{
    QFETCH(QByteArray, cipher);
    QFETCH(QByteArray, crib);
    QFETCH(int, period);
    QFETCH(QList<qsizetype>, positions);
    QList<qsizetype> placed;
    for (const CribPlace& place : CribPlacer().place(cipher, crib, {period}, 10))
        placed << place.position;
    std::sort(placed.begin(), placed.end());
    QCOMPARE(placed, positions);
}

void CribPlacerTest::rightPlaceAndKeyComeFirst_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("periods");
    QTest::newRow("period given, 2 characters per position") << QByteArray("9081726354") << 20 << QList<int>{10};
    QTest::newRow("period 40 given, 2 characters per position")
        << QByteArray("9081726354271828182845904523536028747135") << 80 << QList<int>{40};
    QTest::newRow("every period, 8 characters per position") << QByteArray("9081726354") << 80
                                                              << QList<int>{1, 2, 5, 10, 20, 30, 40};
    // Long enough that most periods' places are ranked by the lattice's key
    // before only the best are refined.
    QTest::newRow("periods 1 to 57, 100 characters per position")
        << QByteArray("9081726354") << 1000 << everyPeriod();
}

void CribPlacerTest::rightPlaceAndKeyComeFirst()
{
    QFETCH(QByteArray, key);
    QFETCH(int, length);
    QFETCH(QList<int>, periods);
    const QByteArray plain = englishPassage().left(length);
    const QList<int> shifts = DigitKey::shiftValues(key);
    const QByteArray cipher = DigitKey::encipher(plain, shifts).text;
    // "the river" starts at index 5.
    const QList<CribPlace> places = CribPlacer().place(cipher, "the river", periods, 5);
    QVERIFY(!places.isEmpty());
    QCOMPARE(places.first().position, qsizetype(5));
    QCOMPARE(places.first().period, int(shifts.size()));
    QCOMPARE(places.first().shifts, shifts);
}

void CribPlacerTest::everyPlaceDeciphersTheCrib_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("crib");
    // Under period 1 the crib fixes the whole key, and no other start is left.
    QTest::newRow("short message, every period") << QByteArray("Meet me at the old mill") << QByteArray("the");
    QTest::newRow("1,000 characters, every period") << englishPassage().left(1000) << QByteArray("the");
}

// Each place names a whole key of its period that deciphers the crib where
// it is placed, the places come best first, and sharing the work among
// threads changes none of them.
void CribPlacerTest::everyPlaceDeciphersTheCrib()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, crib);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues("9081726354")).text;
    const QList<CribPlace> places = CribPlacer().place(cipher, crib, everyPeriod(), 20);
    QCOMPARE(places.size(), 20);
    for (qsizetype k = 0; k < places.size(); ++k) {
        const CribPlace& place = places[k];
        QCOMPARE(place.shifts.size(), place.period);
        const DigitKey::Outcome deciphered = DigitKey::decipher(cipher, place.shifts);
        QVERIFY(deciphered.ok());
        QCOMPARE(deciphered.text.mid(place.position, crib.size()), crib);
        if (k > 0)
            QVERIFY(places[k - 1].score >= place.score);
    }
    setParallelThreads(1);
    const QList<CribPlace> oneThread = CribPlacer().place(cipher, crib, everyPeriod(), 20);
    setParallelThreads(0);
    QCOMPARE(oneThread.size(), places.size());
    for (qsizetype k = 0; k < places.size(); ++k) {
        QCOMPARE(oneThread[k].position, places[k].position);
        QCOMPARE(oneThread[k].period, places[k].period);
        QCOMPARE(oneThread[k].shifts, places[k].shifts);
        QCOMPARE(oneThread[k].score, places[k].score);
    }
}

void CribPlacerTest::cancelledPlacingGivesNoPlaces()
{
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(1000), DigitKey::shiftValues("9081726354")).text;
    const std::atomic<bool> cancelled{true};
    QVERIFY(CribPlacer(EnglishModel::standard(), {SearchLimits::unlimited, &cancelled})
                .place(cipher, "the", everyPeriod(), 20)
                .isEmpty());
}

// A word of three letters fits thousands of places under the 57 periods of a
// long message; completing every one of them took minutes, with the window
// waiting. Only the places that read best are completed.
void CribPlacerTest::shortCribUnderEveryPeriodEndsSoon()
{
    const QByteArray plain = englishPassage().left(1000);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues("9081726354")).text;
    const double start = processorSeconds();
    const QList<CribPlace> places = CribPlacer().place(cipher, "the", everyPeriod(), 20);
    const double seconds = processorSeconds() - start;
    QCOMPARE(places.size(), 20);
    QVERIFY2(seconds < 15, qPrintable(QStringLiteral("%1 s of processor time").arg(seconds)));
}

// The first few thousand characters settle the key under every period: a
// crib far beyond them is still found, and the longest message costs little
// more than its start (scoring all of it under 57 periods took seconds).
void CribPlacerTest::longMessageCostsAboutWhatItsStartCosts()
{
    const QByteArray crib = "quixotic zephyr";
    const qsizetype at = 60000;
    QByteArray plain;
    while (plain.size() < 65535)
        plain += englishPassage();
    plain.truncate(65535);
    plain.replace(at, crib.size(), crib);
    const QList<int> shifts = DigitKey::shiftValues("3141592653589");
    const QByteArray cipher = DigitKey::encipher(plain, shifts).text;

    const CribPlacer placer; // loads the model before the clock starts
    double start = processorSeconds();
    const QList<CribPlace> places = placer.place(cipher, crib, everyPeriod(), 5);
    const double longSeconds = processorSeconds() - start;
    start = processorSeconds();
    placer.place(cipher.left(4096), crib.left(3), everyPeriod(), 5);
    const double startSeconds = processorSeconds() - start;

    QVERIFY(!places.isEmpty());
    QCOMPARE(places.first().position, at);
    QCOMPARE(places.first().period, int(shifts.size()));
    QCOMPARE(places.first().shifts, shifts);
    QVERIFY2(longSeconds < 2 * startSeconds,
             qPrintable(QStringLiteral("%1 s for 65,535 characters, %2 s for 4,096").arg(longSeconds).arg(startSeconds)));
}

QTEST_GUILESS_MAIN(CribPlacerTest)
#include "tst_CribPlacer.moc"
