// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "TiedLattice.h"

#include <QTest>

#include <cmath>
#include <limits>

// The lattice over tied and fixed key positions finds the best key exactly:
// on texts small enough to try every key of the same form, none reads better.
class TiedLatticeTest : public QObject {
    Q_OBJECT

private slots:
    void bestKeyIsTheBestOfEveryTiedKey_data();
    void bestKeyIsTheBestOfEveryTiedKey();
};

namespace {

using Candidates = std::vector<std::vector<int>>;

QList<int> spread(const std::vector<int>& digits, const std::vector<int>& unknownOf)
{
    QList<int> key;
    for (int unknown : unknownOf)
        key.append(digits[unknown]);
    return key;
}

// The first character alone, the second after the first, each later one
// after the two before it.
double score(const QByteArray& cipher, const QList<int>& key)
{
    const EnglishModel& model = EnglishModel::standard();
    std::vector<int> plain;
    for (qsizetype i = 0; i < cipher.size(); ++i)
        plain.push_back(int(uchar(cipher[i])) - key[i % key.size()]);
    double total = model.single(plain[0]) + model.next(plain[0], plain[1]);
    for (std::size_t i = 2; i < plain.size(); ++i)
        total += model.triple(plain[i - 2], plain[i - 1], plain[i]);
    return total;
}

double bruteForceBest(const QByteArray& cipher, const std::vector<int>& unknownOf, const Candidates& candidates)
{
    double best = -std::numeric_limits<double>::infinity();
    std::vector<std::size_t> pick(candidates.size(), 0);
    while (true) {
        std::vector<int> digits;
        for (std::size_t u = 0; u < candidates.size(); ++u)
            digits.push_back(candidates[u][pick[u]]);
        best = std::max(best, score(cipher, spread(digits, unknownOf)));
        std::size_t u = 0;
        while (u < pick.size() && ++pick[u] == candidates[u].size())
            pick[u++] = 0;
        if (u == pick.size())
            return best;
    }
}

Candidates everyShift(int count)
{
    return Candidates(count, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

}

void TiedLatticeTest::bestKeyIsTheBestOfEveryTiedKey_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<std::vector<int>>("unknownOf");
    QTest::addColumn<Candidates>("candidates");
    QTest::newRow("free ring of 5, closed through unknowns 0 and 1")
        << QByteArray("a cat, a hat. Yes!") << QByteArray("50719") << std::vector<int>{0, 1, 2, 3, 4}
        << everyShift(5);
    QTest::newRow("doubled key of 3 digits") << QByteArray("Yes.\r\nNo, not me!") << QByteArray("912219")
                                             << std::vector<int>{0, 1, 2, 2, 1, 0} << everyShift(3);
    QTest::newRow("doubled key of 5 digits cut at 7") << QByteArray("quiet river, old mill") << QByteArray("3805555")
                                                      << std::vector<int>{0, 1, 2, 3, 4, 4, 3} << everyShift(5);
    Candidates known = everyShift(5);
    known[0] = {4};
    known[1] = {7};
    QTest::newRow("two shifts known, ring numbered from them")
        << QByteArray("the sheep waited there") << QByteArray("21479") << std::vector<int>{3, 4, 0, 1, 2} << known;
}

void TiedLatticeTest::bestKeyIsTheBestOfEveryTiedKey()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(std::vector<int>, unknownOf);
    QFETCH(Candidates, candidates);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    const TiedLattice lattice(EnglishModel::standard(), cipher, unknownOf, candidates);
    const QList<int> found = lattice.bestKey();
    const double best = bruteForceBest(cipher, unknownOf, candidates);
    QVERIFY2(std::abs(score(cipher, found) - best) < 1e-3,
             qPrintable(QStringLiteral("lattice key scores %1, best of every key %2").arg(score(cipher, found)).arg(best)));
    QVERIFY(std::abs(lattice.bestScore() - best) < 1e-3);
    for (std::size_t u = 0; u < candidates.size(); ++u) {
        const std::vector<int>& allowed = candidates[u];
        QVERIFY(std::find(allowed.begin(), allowed.end(), lattice.bestShifts()[u]) != allowed.end());
    }
}

QTEST_GUILESS_MAIN(TiedLatticeTest)
#include "tst_TiedLattice.moc"
