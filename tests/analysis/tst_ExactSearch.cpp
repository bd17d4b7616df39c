// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "KeyShape.h"
#include "RingMarginals.h"
#include "RingSearch.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// The ring search is exact: on texts small enough to try every key of a
// shape, no key reads better than the one it names, and the likelihood it
// sums over the keys is the mean over every key, under either context.
class ExactSearchTest : public QObject {
    Q_OBJECT

private slots:
    void bestKeyIsTheBestOfEveryKey_data();
    void bestKeyIsTheBestOfEveryKey();
    void evidenceIsTheMeanOverEveryKey_data() { bestKeyIsTheBestOfEveryKey_data(); }
    void evidenceIsTheMeanOverEveryKey();
    void shiftSharesAreThoseOfEveryKey_data() { bestKeyIsTheBestOfEveryKey_data(); }
    void shiftSharesAreThoseOfEveryKey();
    void shiftSharesOfALongText();
};

namespace {

constexpr float everyShift = std::numeric_limits<float>::infinity();

// What the search scores: the first character alone, the second after the
// first, each later one after the context before it.
double score(const QByteArray& cipher, const QList<int>& key, int context)
{
    const EnglishModel& model = EnglishModel::standard();
    std::vector<int> plain;
    for (qsizetype i = 0; i < cipher.size(); ++i)
        plain.push_back(int(uchar(cipher[i])) - key[i % key.size()]);
    double total = model.single(plain[0]);
    for (std::size_t i = 1; i < plain.size(); ++i)
        total += context == 2 && i >= 2 ? model.triple(plain[i - 2], plain[i - 1], plain[i])
                                        : model.next(plain[i - 1], plain[i]);
    return total;
}

// The score of every key of the shape, and with keys each key's shifts of its unknowns.
std::vector<double> everyKeysScore(const QByteArray& cipher, const KeyShape& shape, int context,
                                   std::vector<std::vector<int>>* keys = nullptr)
{
    std::vector<double> scores;
    std::vector<int> shifts(shape.unknownCount(), 0);
    for (int unknown = 0; unknown < shape.unknownCount(); ++unknown)
        shifts[unknown] = std::max(shape.fixedShift(unknown), 0);
    while (true) {
        scores.push_back(score(cipher, shape.keyOf(shifts), context));
        if (keys)
            keys->push_back(shifts);
        int unknown = 0;
        while (unknown < shape.unknownCount() && (shape.isFixed(unknown) || ++shifts[unknown] == DigitKey::kShiftCount)) {
            if (!shape.isFixed(unknown))
                shifts[unknown] = 0;
            ++unknown;
        }
        if (unknown == shape.unknownCount())
            return scores;
    }
}

KeyShape withFixed(int period, const std::vector<std::pair<int, int>>& fixed)
{
    KeyShape shape(period);
    for (const auto& [position, shift] : fixed)
        shape.fix(position, shift);
    return shape;
}

}

void ExactSearchTest::bestKeyIsTheBestOfEveryKey_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<KeyShape>("shape");
    QTest::newRow("period 1") << QByteArray("Noon!") << QByteArray("6") << KeyShape(1);
    QTest::newRow("period 2, fewer positions than the context") << QByteArray("ok, go") << QByteArray("38")
                                                                 << KeyShape(2);
    QTest::newRow("period 3, words") << QByteArray("the cat sat") << QByteArray("507") << KeyShape(3);
    QTest::newRow("period 4, line break") << QByteArray("Yes.\r\nNo!") << QByteArray("9120") << KeyShape(4);
    QTest::newRow("period 4, fewer characters than two turns") << QByteArray("quiet") << QByteArray("3388")
                                                                << KeyShape(4);
    QTest::newRow("doubled key of 3 digits") << QByteArray("Yes.\r\nNo, not me!") << QByteArray("912219")
                                             << KeyShape::doubled(6, 3);
    QTest::newRow("doubled key of 5 digits cut at 7")
        << QByteArray("quiet river, old mill") << QByteArray("3805555") << KeyShape::doubled(7, 5);
    QTest::newRow("two shifts known, in the middle of the ring")
        << QByteArray("the sheep waited there") << QByteArray("21479") << withFixed(5, {{2, 4}, {3, 7}});
    QTest::newRow("the last shift known, closing the ring")
        << QByteArray("a cat, a hat. Yes!") << QByteArray("50719") << withFixed(5, {{4, 9}});
}

void ExactSearchTest::bestKeyIsTheBestOfEveryKey()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(KeyShape, shape);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    for (int context : {1, 2}) {
        const RingSearch::Best found = RingSearch(EnglishModel::standard(), cipher, shape, everyShift, context).best();
        const std::vector<double> scores = everyKeysScore(cipher, shape, context);
        const double best = *std::max_element(scores.begin(), scores.end());
        QVERIFY2(shape.fits(found.key), qPrintable(QStringLiteral("context %1").arg(context)));
        QVERIFY2(std::abs(score(cipher, found.key, context) - best) < 1e-3,
                 qPrintable(QStringLiteral("context %1: the key found scores %2, the best of every key %3")
                                .arg(context)
                                .arg(score(cipher, found.key, context))
                                .arg(best)));
        QVERIFY(std::abs(found.score - best) < 1e-3);
    }
}

// The log of the mean likelihood over every key (each equally likely), on
// the model's scores and on scores weighed by one half.
void ExactSearchTest::evidenceIsTheMeanOverEveryKey()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(KeyShape, shape);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    for (int context : {1, 2}) {
        const std::vector<double> scores = everyKeysScore(cipher, shape, context);
        for (float weight : {1.0f, 0.5f}) {
            const double top = *std::max_element(scores.begin(), scores.end()) * weight;
            double sum = 0;
            for (double s : scores)
                sum += std::exp(s * weight - top);
            const double expected = top + std::log(sum / double(scores.size()));
            const double found
                = RingSearch(EnglishModel::standard(), cipher, shape, everyShift, context, weight).logEvidence();
            // The search adds its scores in single precision.
            QVERIFY2(std::abs(found - expected) < 2e-3,
                     qPrintable(QStringLiteral("context %1, weight %2: %3 against %4")
                                    .arg(context).arg(weight).arg(found).arg(expected)));
        }
    }
}

// Each unknown's share of every key that has a shift there, each key
// weighed by its likelihood (on weighed scores too), as the pass forward
// and backward over the ring gives it.
void ExactSearchTest::shiftSharesAreThoseOfEveryKey()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(KeyShape, shape);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    for (int context : {1, 2}) {
        std::vector<std::vector<int>> keys;
        const std::vector<double> scores = everyKeysScore(cipher, shape, context, &keys);
        for (float weight : {1.0f, 0.5f}) {
            const double top = *std::max_element(scores.begin(), scores.end()) * weight;
            std::vector<RingMarginals::Shares> expected(shape.unknownCount(), RingMarginals::Shares{});
            double sum = 0;
            for (std::size_t k = 0; k < scores.size(); ++k) {
                const double likelihood = std::exp(scores[k] * weight - top);
                sum += likelihood;
                for (int unknown = 0; unknown < shape.unknownCount(); ++unknown)
                    expected[unknown][keys[k][unknown]] += likelihood;
            }
            const RingSearch search(EnglishModel::standard(), cipher, shape, everyShift, context, weight);
            const std::vector<RingMarginals::Shares> found = RingMarginals(search).ofUnknowns();
            QCOMPARE(int(found.size()), shape.unknownCount());
            for (int unknown = 0; unknown < shape.unknownCount(); ++unknown) {
                for (int shift = 0; shift < DigitKey::kShiftCount; ++shift) {
                    const double share = expected[unknown][shift] / sum;
                    QVERIFY2(std::abs(found[unknown][shift] - share) < 1e-3,
                             qPrintable(QStringLiteral("context %1, weight %2, unknown %3, shift %4: %5 against %6")
                                            .arg(context).arg(weight).arg(unknown).arg(shift)
                                            .arg(found[unknown][shift]).arg(share)));
                }
            }
        }
    }
}

// Thousands of characters per position put every wrong key far below the
// right one, beyond what plain numbers hold: the shares still sum to 1, and
// the right shift has them all.
void ExactSearchTest::shiftSharesOfALongText()
{
    QByteArray plain;
    while (plain.size() < 6000)
        plain += "The quiet river ran past the old mill, and nobody came to see it. ";
    const QList<int> key = DigitKey::shiftValues("4071");
    const QByteArray cipher = DigitKey::encipher(plain, key).text;
    const KeyShape shape(int(key.size()));
    for (int context : {1, 2}) {
        const RingSearch search(EnglishModel::standard(), cipher, shape, everyShift, context);
        const std::vector<RingMarginals::Shares> found = RingMarginals(search).ofUnknowns();
        for (int position = 0; position < shape.period(); ++position) {
            QVERIFY2(std::abs(found[position][key[position]] - 1.0) < 1e-9,
                     qPrintable(QStringLiteral("context %1, position %2: %3")
                                    .arg(context).arg(position).arg(found[position][key[position]])));
        }
    }
}

QTEST_GUILESS_MAIN(ExactSearchTest)
#include "tst_ExactSearch.moc"
