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
    void stopsWhenTheBudgetIsSpent();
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
    KeyRefiner refiner(EnglishModel::standard(), cipher, KeyShape(period));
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

// From a start of zeros the refiner must do the work: a fixed position
// keeps its (here wrong) shift while the others come out right, and the
// positions of a doubled key move together to the right key.
void KeyRefinerTest::keepsFixedAndMirroredPositions()
{
    const QList<int> key = DigitKey::shiftValues("31415926");
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(48), key).text;
    KeyShape fixedEnds(8);
    fixedEnds.fix(0, 9);
    fixedEnds.fix(7, 9);
    const QList<int> refined = KeyRefiner(EnglishModel::standard(), cipher, fixedEnds).refined(QList<int>(8, 0));
    QCOMPARE(refined, QList<int>({9, 1, 4, 1, 5, 9, 2, 9}));

    const QList<int> doubled = DigitKey::shiftValues("31411413");
    const QByteArray doubledCipher = DigitKey::encipher(englishPassage().left(24), doubled).text;
    KeyRefiner mirrored(EnglishModel::standard(), doubledCipher, KeyShape::doubled(8, 4));
    QCOMPARE(mirrored.refined(QList<int>(8, 0)), doubled);
}

// A spent budget or a cancelled search leaves the start as it is.
void KeyRefinerTest::stopsWhenTheBudgetIsSpent()
{
    const QList<int> key = DigitKey::shiftValues("2718281828459");
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(26), key).text;
    KeyRefiner refiner(EnglishModel::standard(), cipher, KeyShape(13));
    const QList<int> start(13, 0);
    QVERIFY(refiner.refined(start) != start);
    QCOMPARE(refiner.refined(start, WorkBudget(0, nullptr)), start);
    const std::atomic<bool> cancelled{true};
    QCOMPARE(refiner.refined(start, WorkBudget(SearchLimits::unlimited, &cancelled)), start);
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
    KeyRefiner refiner(EnglishModel::standard(), cipher, KeyShape(period));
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
