// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "ShiftLattice.h"
#include "TripleLattice.h"

#include <QTest>

#include <cmath>
#include <limits>

// The lattices find the best key exactly: on texts small enough to try
// every key, no key reads better than the one they name.
class ExactSearchTest : public QObject {
    Q_OBJECT

private slots:
    void latticeKeyIsTheBestOfEveryKey_data();
    void latticeKeyIsTheBestOfEveryKey();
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

double bruteForceBest(const QByteArray& cipher, int period, bool triples)
{
    double best = -std::numeric_limits<double>::infinity();
    const int keys = int(std::pow(10, period));
    for (int number = 0; number < keys; ++number) {
        QList<int> key;
        for (int k = 0, rest = number; k < period; ++k, rest /= 10)
            key.append(rest % 10);
        best = std::max(best, score(cipher, key, triples));
    }
    return best;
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

QTEST_GUILESS_MAIN(ExactSearchTest)
#include "tst_ExactSearch.moc"
