// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "EnglishPassage.h"
#include "KeyRefiner.h"

#include <QTest>

#include <cmath>
#include <random>

class KeyRefinerTest : public QObject {
    Q_OBJECT

private slots:
    void neverLowersTheScore_data();
    void neverLowersTheScore();
    void keepsFixedAndMirroredPositions();
    void stopsWhenTheDeadlineHasPassed();
    void changedScoreEqualsTheWholeScore_data();
    void changedScoreEqualsTheWholeScore();
};

namespace {

QList<int> randomKey(std::mt19937& random, int period)
{
    std::uniform_int_distribution<int> digit(0, DigitKey::kShiftCount - 1);
    QList<int> key;
    for (int i = 0; i < period; ++i)
        key.append(digit(random));
    return key;
}

}

void KeyRefinerTest::neverLowersTheScore_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("length");
    QTest::newRow("period 7, 2 characters per position") << 7 << 14;
    QTest::newRow("period 5, ring shorter than the contexts") << 5 << 40;
    QTest::newRow("period 23, 3 characters per position") << 23 << 69;
    QTest::newRow("period 57, 1 character per position") << 57 << 57;
}

// Two neighbouring positions share the characters after both: counted twice,
// they made a worse pair look better.
void KeyRefinerTest::neverLowersTheScore()
{
    QFETCH(int, period);
    QFETCH(int, length);
    std::mt19937 random(period);
    const QByteArray plain = englishPassage().mid(200, length);
    const QByteArray cipher = DigitKey::encipher(plain, randomKey(random, period)).text;
    KeyRefiner refiner(EnglishModel::standard(), cipher, period);
    for (int start = 0; start < 12; ++start) {
        const QList<int> from = randomKey(random, period);
        const double startScore = refiner.score(from);
        const QList<int> refined = refiner.refined(from);
        const double refinedScore = refiner.score(refined);
        QVERIFY2(refinedScore >= startScore - 1e-3, qPrintable(QStringLiteral("start %1").arg(start)));
        for (int position = 0; position < period; ++position) {
            for (int shift = 0; shift < DigitKey::kShiftCount; ++shift) {
                QList<int> changed = refined;
                changed[position] = shift;
                QVERIFY(refiner.score(changed) <= refinedScore + 1e-3);
            }
        }
    }
}

void KeyRefinerTest::keepsFixedAndMirroredPositions()
{
    const QList<int> key = DigitKey::shiftValues("31415926");
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(24), key).text;
    KeyRefiner refiner(EnglishModel::standard(), cipher, 8);
    refiner.setFixed({true, false, false, false, false, false, false, true});
    const QList<int> fixedEnds = refiner.refined({9, 0, 0, 0, 0, 0, 0, 9});
    QCOMPARE(fixedEnds.first(), 9);
    QCOMPARE(fixedEnds.last(), 9);

    refiner.setFixed(std::vector<bool>(8, false));
    refiner.setMirror(4);
    const QList<int> mirrored = refiner.refined(QList<int>(8, 0));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(mirrored[i], mirrored[7 - i]);
}

void KeyRefinerTest::stopsWhenTheDeadlineHasPassed()
{
    const QList<int> key = DigitKey::shiftValues("2718281828459");
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(26), key).text;
    KeyRefiner refiner(EnglishModel::standard(), cipher, 13);
    const QList<int> start(13, 0);
    QVERIFY(refiner.refined(start) != start);
    refiner.setDeadline(QDeadlineTimer(0));
    QCOMPARE(refiner.refined(start), start);
}

void KeyRefinerTest::changedScoreEqualsTheWholeScore_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("length");
    QTest::newRow("period 1, every character changes") << 1 << 30;
    QTest::newRow("period 3, contexts span the whole ring") << 3 << 60;
    QTest::newRow("period 19, 10 characters per position") << 19 << 190;
    QTest::newRow("period 57, shorter than the period") << 57 << 40;
}

// Scoring only the characters that changed positions reach gives what
// scoring the whole text gives, and leaves the last scored key in place.
void KeyRefinerTest::changedScoreEqualsTheWholeScore()
{
    QFETCH(int, period);
    QFETCH(int, length);
    std::mt19937 random(period + length);
    const QByteArray cipher = DigitKey::encipher(englishPassage().mid(100, length), randomKey(random, period)).text;
    KeyRefiner refiner(EnglishModel::standard(), cipher, period);
    std::bernoulli_distribution marked(0.3);
    for (int trial = 0; trial < 20; ++trial) {
        const QList<int> base = randomKey(random, period);
        QList<int> other = randomKey(random, period);
        std::vector<bool> changed(period);
        for (int position = 0; position < period; ++position) {
            changed[position] = marked(random);
            if (!changed[position])
                other[position] = base[position];
        }
        const double baseScore = refiner.score(base);
        const double otherScore = refiner.scoreChanged(baseScore, other, changed);
        const double again = refiner.scoreChanged(baseScore, other, changed);
        const double whole = refiner.score(other);
        QVERIFY2(std::abs(otherScore - whole) < 1e-6 * std::max(1.0, std::abs(whole)),
                 qPrintable(QStringLiteral("trial %1: %2 against %3").arg(trial).arg(otherScore).arg(whole)));
        QCOMPARE(again, otherScore);
    }
}

QTEST_GUILESS_MAIN(KeyRefinerTest)
#include "tst_KeyRefiner.moc"
