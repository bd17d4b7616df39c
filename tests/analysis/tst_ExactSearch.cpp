// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "ShiftLattice.h"
#include "TripleLattice.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// The lattices find the best key exactly, and the pair lattice sums over the
// keys exactly: on texts small enough to try every key, no key reads better
// than the one they name, and the mean likelihood of every key is the one
// the pair lattice gives.
class ExactSearchTest : public QObject {
    Q_OBJECT

private slots:
    void latticeKeyIsTheBestOfEveryKey_data();
    void latticeKeyIsTheBestOfEveryKey();
    void pairEvidenceIsTheMeanOverEveryKey_data() { latticeKeyIsTheBestOfEveryKey_data(); }
    void pairEvidenceIsTheMeanOverEveryKey();
};

namespace {

constexpr float everyShift = std::numeric_limits<float>::infinity();

// What the lattices maximise: the first character alone, the second after
// the first, each later one after one (pairs) or two (triples) before it.
double score(const QByteArray& cipher, const QList<int>& key, bool triples)
{
    const EnglishModel& model = EnglishModel::standard();
    std::vector<int> plain;
    for (qsizetype i = 0; i < cipher.size(); ++i)
        plain.push_back(int(uchar(cipher[i])) - key[i % key.size()]);
    double total = model.single(plain[0]);
    for (std::size_t i = 1; i < plain.size(); ++i)
        total += triples && i >= 2 ? model.triple(plain[i - 2], plain[i - 1], plain[i]) : model.next(plain[i - 1], plain[i]);
    return total;
}

// The score of every key of the period, in the order of the numbers they spell.
std::vector<double> everyKeysScore(const QByteArray& cipher, int period, bool triples)
{
    std::vector<double> scores;
    const int keys = int(std::pow(10, period));
    for (int number = 0; number < keys; ++number) {
        QList<int> key;
        for (int k = 0, rest = number; k < period; ++k, rest /= 10)
            key.append(rest % 10);
        scores.push_back(score(cipher, key, triples));
    }
    return scores;
}

double bruteForceBest(const QByteArray& cipher, int period, bool triples)
{
    const std::vector<double> scores = everyKeysScore(cipher, period, triples);
    return *std::max_element(scores.begin(), scores.end());
}

// The log of the mean likelihood over every key: each key equally likely.
double bruteForceEvidence(const QByteArray& cipher, int period)
{
    const std::vector<double> scores = everyKeysScore(cipher, period, false);
    const double best = *std::max_element(scores.begin(), scores.end());
    double sum = 0;
    for (double score : scores)
        sum += std::exp(score - best);
    return best + std::log(sum / double(scores.size()));
}

}

void ExactSearchTest::latticeKeyIsTheBestOfEveryKey_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("period 3, words") << QByteArray("the cat sat") << QByteArray("507");
    QTest::newRow("period 4, line break") << QByteArray("Yes.\r\nNo!") << QByteArray("9120");
    QTest::newRow("period 4, fewer characters than two turns") << QByteArray("quiet") << QByteArray("3388");
}

void ExactSearchTest::latticeKeyIsTheBestOfEveryKey()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    const int period = int(key.size());
    const EnglishModel& model = EnglishModel::standard();
    const QList<int> pairKey = ShiftLattice(model, cipher, period, everyShift).bestShifts();
    const QList<int> tripleKey = TripleLattice(model, cipher, period, everyShift).bestShifts();
    QCOMPARE(score(cipher, pairKey, false), bruteForceBest(cipher, period, false));
    QCOMPARE(score(cipher, tripleKey, true), bruteForceBest(cipher, period, true));
}

void ExactSearchTest::pairEvidenceIsTheMeanOverEveryKey()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    const int period = int(key.size());
    const EnglishModel& model = EnglishModel::standard();
    const double pairs = ShiftLattice(model, cipher, period, everyShift).logEvidence();
    // The lattice adds its scores in single precision.
    QVERIFY2(std::abs(pairs - bruteForceEvidence(cipher, period)) < 1e-3, qPrintable(QString::number(pairs)));
}

QTEST_GUILESS_MAIN(ExactSearchTest)
#include "tst_ExactSearch.moc"
