// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CribPlacer.h"
#include "DigitKey.h"
#include "DoubledKey.h"
#include "EnglishPassage.h"
#include "KeyConfidence.h"
#include "ShiftSuggester.h"

#include <QSet>
#include <QTest>

#include <cmath>

// How sure the analysis is of each key position, the alternatives of a
// position, and the positions a user locks.
class KeyConfidenceTest : public QObject {
    Q_OBJECT

private slots:
    void wrongPositionIsUnsureAndItsLockMendsTheKey_data();
    void wrongPositionIsUnsureAndItsLockMendsTheKey();
    void settledTextIsSureEverywhere();
    void locksAreKept_data();
    void locksAreKept();
    void locksOutsideTheKeyAreRefused();
    void knownTextKeepsLocks();
};

namespace {

const EnglishModel& model()
{
    return EnglishModel::standard();
}

// 24 characters under a key of 16 digits: Suggest Shifts gets three
// positions wrong, and locking the first of them mends the rest.
const QByteArray shortPlain = "the valley moved their\r\n";
// With 24 characters on 16 positions, the first eight positions have two characters each and the
// last eight only one, which leaves little to judge them by.
const QByteArray shortKey = "3129842765112398";

using Locks = QList<QPair<int, int>>; // positions from 0 and their shifts

}

void KeyConfidenceTest::wrongPositionIsUnsureAndItsLockMendsTheKey_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("digits");
    QTest::newRow("24 characters, 16 digits") << shortPlain << shortKey;
    // Four positions wrong near the end; the lock on the first of them
    // mends the other three only when every start of the search keeps it.
    QTest::newRow("86 characters, 57 digits") << englishPassage().mid(533, 86)
                                              << QByteArray("314159265358979323846264338327950288419716939937510582097");
}

// Goes the way of a user: take the suggestion, check that its wrong positions are marked unsure,
// lock the first of them to its right shift, and ask again.
void KeyConfidenceTest::wrongPositionIsUnsureAndItsLockMendsTheKey()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, digits);
    const QList<int> key = DigitKey::shiftValues(digits);
    const QByteArray cipher = DigitKey::encipher(plain, key).text;
    const ShiftSuggester::Suggestion first = ShiftSuggester().best(cipher, int(key.size()));
    // Besides making the row worth testing, a wrong key is what stops the loop that looks for the
    // first wrong position before it runs off the end.
    QVERIFY(first.shifts != key);
    const QList<PositionConfidence> confidence = KeyConfidence::ofSuggestion(model(), cipher, first);
    QCOMPARE(confidence.size(), key.size());
    for (int position = 0; position < key.size(); ++position) {
        const PositionConfidence& here = confidence[position];
        QCOMPARE(here.shift, first.shifts[position]);
        QCOMPARE(here.alternatives.size(), DigitKey::kShiftCount);
        QSet<int> shifts;
        double sum = 0;
        for (qsizetype k = 0; k < here.alternatives.size(); ++k) {
            // Ten entries with ten different shifts mean that each shift is offered exactly once,
            // and the chances over them must add up to 1.
            shifts << here.alternatives[k].shift;
            sum += here.alternatives[k].probability;
            if (k > 0)
                QVERIFY(here.alternatives[k - 1].probability >= here.alternatives[k].probability);
            if (here.alternatives[k].shift == here.shift)
                QCOMPARE(here.alternatives[k].probability, here.probability);
        }
        QCOMPARE(shifts.size(), DigitKey::kShiftCount);
        QVERIFY(std::abs(sum - 1.0) < 1e-9);
        // Only one direction is required: a wrong position may not be called sure, but a right one
        // may well be unsure.
        if (first.shifts[position] != key[position])
            QVERIFY2(!here.sure(), qPrintable(QStringLiteral("position %1 is wrong but sure").arg(position + 1)));
    }
    int wrong = 0;
    while (first.shifts[wrong] == key[wrong])
        ++wrong;
    QList<int> offered;
    // The right shift need not come second, but it has to be among the three likeliest of the ten.
    for (qsizetype k = 0; k < 3; ++k)
        offered << confidence[wrong].alternatives[k].shift;
    QVERIFY(offered.contains(key[wrong]));

    KeyLocks locks(int(key.size()));
    QVERIFY(locks.lock(wrong, key[wrong]));
    const ShiftSuggester::Suggestion again = ShiftSuggester().best(cipher, int(key.size()), locks);
    // Only one position was locked, so the other wrong ones must have come right through the new
    // search.
    QCOMPARE(again.shifts, key);
    const QList<PositionConfidence> after = KeyConfidence::ofSuggestion(model(), cipher, again, locks);
    QVERIFY(after[wrong].locked);
    // A locked position is not estimated: its chance is exactly 1, and its shift leads the
    // alternatives.
    QCOMPARE(after[wrong].probability, 1.0);
    QCOMPARE(after[wrong].alternatives.first(), (ShiftChance{key[wrong], 1.0}));
    // Needs rows whose first wrong position is not 0, as the lock would otherwise sit here.
    QVERIFY(!after[0].locked);
}

void KeyConfidenceTest::settledTextIsSureEverywhere()
{
    const QList<int> key = DigitKey::shiftValues(shortKey);
    // 640 characters under 16 digits give each position 40, enough to settle them all.
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(640), key).text;
    const ShiftSuggester::Suggestion best = ShiftSuggester().best(cipher, int(key.size()));
    QCOMPARE(best.shifts, key);
    const QList<PositionConfidence> confidence = KeyConfidence::ofSuggestion(model(), cipher, best);
    QCOMPARE(KeyConfidence::sureCount(confidence), int(key.size()));
    QCOMPARE(KeyConfidence::summary(confidence), QStringLiteral("16 of 16 positions sure"));
}

void KeyConfidenceTest::locksAreKept_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    // Above 0 it marks a key to be doubled; the doubling itself works from the digits of "key".
    QTest::addColumn<int>("halfLength");
    QTest::addColumn<Locks>("locked");
    QTest::addColumn<bool>("mirrored");
    const QByteArray passage = englishPassage();
    // Position 2 has shift 2 in the key. The lock to 5 must hold although 50 characters there
    // speak against it.
    QTest::newRow("a wrong shift on a settled text") << passage.left(400) << QByteArray("31298427") << 0
                                                     << Locks{{2, 5}} << false;
    // Doubled, the key reads 3129842 2489213. Positions 1 and 12 mirror each other, as 1 + 12 =
    // 13, and both have shift 1, so the locks agree with a mirrored key.
    QTest::newRow("a doubled key, a lock on each side of the mirror")
        << passage.left(30) << QByteArray("3129842") << 7 << Locks{{1, 1}, {12, 1}} << true;
    // The same two positions locked to 1 and 6 rule out every mirrored key, so the result may not
    // be called mirrored though the message was made with one.
    QTest::newRow("a doubled key's mirror images locked apart")
        << passage.left(30) << QByteArray("3129842") << 7 << Locks{{1, 1}, {12, 6}} << false;
    // The last dot, at index 63, falls on position 7 and was raised by 6. Locked to 0 it reads as
    // "4", so the end can no longer count as padding.
    QTest::newRow("a padded message, a lock against the padding")
        << QByteArray("Send more men today.").leftJustified(64, '.') << QByteArray("31415926") << 0
        << Locks{{7, 0}} << false;
}

void KeyConfidenceTest::locksAreKept()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(int, halfLength);
    QFETCH(Locks, locked);
    QFETCH(bool, mirrored);
    QList<int> shifts = DigitKey::shiftValues(key);
    if (halfLength > 0)
        shifts = DigitKey::shiftValues(DoubledKey::of(key));
    // Taken after the doubling, so that the locks and the search use 14 positions for a key of 7
    // digits.
    const int period = int(shifts.size());
    const QByteArray cipher = DigitKey::encipher(plain, shifts).text;
    KeyLocks locks(period);
    for (const auto& [position, shift] : locked)
        QVERIFY(locks.lock(position, shift));
    const ShiftSuggester::Suggestion best = ShiftSuggester().best(cipher, period, locks);
    for (const auto& [position, shift] : locked)
        QCOMPARE(best.shifts[position], shift);
    QCOMPARE(best.mirrored, mirrored);
    QCOMPARE(best.paddingDots, 0);
    const QList<PositionConfidence> confidence = KeyConfidence::ofSuggestion(model(), cipher, best, locks);
    for (int position = 0; position < period; ++position)
        QCOMPARE(confidence[position].locked, locks.isLocked(position));
}

// Four positions allow 0 to 3, and shifts run from 0 to 9. Each refused lock is one step outside,
// and the accepted one sits on both upper limits.
void KeyConfidenceTest::locksOutsideTheKeyAreRefused()
{
    KeyLocks locks(4);
    QVERIFY(!locks.lock(4, 1));
    QVERIFY(!locks.lock(-1, 1));
    QVERIFY(!locks.lock(0, 10));
    // A refused lock must leave nothing behind.
    QVERIFY(locks.isEmpty());
    QVERIFY(locks.lock(3, 9));
    // The locked shift replaces the one given: the 4 at position 3 becomes 9, and the rest stays.
    QCOMPARE(locks.keptIn({1, 2, 3, 4}), (QList<int>{1, 2, 3, 9}));
    KeyShape known(4);
    known.fix(3, 2);
    // The shape already has shift 2 where the lock demands 9, so no shape can satisfy both.
    QVERIFY(!locks.appliedTo(known));
    // Locks made for four positions say nothing about a key of five, and the shape comes back
    // unchanged.
    QCOMPARE(locks.appliedTo(KeyShape(5)), KeyShape(5));
}

// A lock holds in every place of its period; a place whose known text
// would change a locked shift does not count.
void KeyConfidenceTest::knownTextKeepsLocks()
{
    const QList<int> key = DigitKey::shiftValues("3129842765");
    const QByteArray plain = englishPassage().left(60);
    const QByteArray cipher = DigitKey::encipher(plain, key).text;
    const QByteArray crib = plain.mid(25, 6); // key positions 5 to 9 and 0
    KeyLocks locks(10);
    // The right shift at position 9 is 5. Locked to 0, it contradicts the crib at its true place,
    // index 25, which covers that position.
    QVERIFY(locks.lock(9, 0));
    const QList<CribPlace> places = CribPlacer().place(cipher, crib, {10, 11}, 20, locks);
    QVERIFY(!places.isEmpty());
    bool rightPlace = false;
    for (const CribPlace& place : places) {
        // The locks are for period 10, so places under period 11 are not held to them.
        if (place.period == 10)
            QCOMPARE(place.shifts[9], 0);
        rightPlace |= place.period == 10 && place.position == 25;
    }
    QVERIFY(!rightPlace);
    // Locking a position again replaces its earlier lock; with the right shift the true place is
    // allowed once more.
    QVERIFY(locks.lock(9, key[9]));
    const QList<CribPlace> unlocked = CribPlacer().place(cipher, crib, {10}, 1, locks);
    QCOMPARE(unlocked.size(), 1);
    QCOMPARE(unlocked.first().shifts, key);
    const QList<PositionConfidence> confidence = KeyConfidence::ofPlace(model(), cipher, crib, unlocked.first(), locks);
    // The crib covers indices 25 to 30, so it wraps from position 9 to 0. Known text fixes these
    // shifts, which makes their chance exactly 1.
    for (int position : {5, 6, 7, 8, 9, 0})
        QCOMPARE(confidence[position].probability, 1.0);
}

QTEST_GUILESS_MAIN(KeyConfidenceTest)
#include "tst_KeyConfidence.moc"
