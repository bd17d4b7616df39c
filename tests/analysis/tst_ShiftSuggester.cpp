// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "EnglishPassage.h"
#include "ShiftSuggester.h"

#include <QTest>

#include <algorithm>
#include <ctime>

class ShiftSuggesterTest : public QObject {
    Q_OBJECT

private slots:
    void recoversKey_data();
    void recoversKey();
    void mirroredKeyIsNamed_data();
    void mirroredKeyIsNamed();
    void mirroredSearchFindsWhatTheFreeOneMisses_data();
    void mirroredSearchFindsWhatTheFreeOneMisses();
    void edges();
    void keysLowerNoCodeBelowZero_data();
    void keysLowerNoCodeBelowZero();
    void timeBudgetIsHonoured();
    void doubledKeyWithinItsTime();
};

void ShiftSuggesterTest::recoversKey_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");
    QTest::newRow("one digit") << QByteArray("7") << 64;
    QTest::newRow("two digits") << QByteArray("09") << 200;
    QTest::newRow("puzzle key, whole passage") << QByteArray("3129842765112398") << 0;
    QTest::newRow("puzzle key, 4 characters per position") << QByteArray("3129842765112398") << 64;
    QTest::newRow("period 57, 8 characters per position")
        << QByteArray("905172638491027364518293746501928374650192837465019283745") << 456;
    QTest::newRow("period 23 with zeros, 4 characters per position") << QByteArray("00912345678900987654321") << 92;
}

void ShiftSuggesterTest::recoversKey()
{
    QFETCH(QByteArray, key);
    QFETCH(int, length);
    const QByteArray plain = length > 0 ? englishPassage().left(length) : englishPassage();
    const QList<int> shifts = DigitKey::shiftValues(key);
    const QByteArray cipher = DigitKey::encipher(plain, shifts).text;
    QCOMPARE(cipher.size(), plain.size());
    const QList<int> suggested = ShiftSuggester().suggest(cipher, int(shifts.size()));
    QCOMPARE(suggested, shifts);
    QCOMPARE(DigitKey::decipher(cipher, suggested).text, plain);
}

void ShiftSuggesterTest::mirroredKeyIsNamed_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<int>("halfLength");
    QTest::newRow("doubled 8 digits, 3 characters per position") << QByteArray("3141592662951413") << 48 << true << 8;
    QTest::newRow("doubled 30 digits cut at 57, whole passage")
        << QByteArray("271828182845904523536028747135531747820635325409548281828") << 0 << true << 30;
    QTest::newRow("free key of even period") << QByteArray("3129842765112398") << 0 << false << 0;
}

void ShiftSuggesterTest::mirroredKeyIsNamed()
{
    QFETCH(QByteArray, key);
    QFETCH(int, length);
    QFETCH(bool, mirrored);
    QFETCH(int, halfLength);
    const QByteArray plain = length > 0 ? englishPassage().left(length) : englishPassage();
    const QList<int> shifts = DigitKey::shiftValues(key);
    const ShiftSuggester::Suggestion best
        = ShiftSuggester().best(DigitKey::encipher(plain, shifts).text, int(shifts.size()));
    QCOMPARE(best.shifts, shifts);
    QCOMPARE(best.mirrored, mirrored);
    QCOMPARE(best.halfLength, halfLength);
}

namespace {

QList<int> doubledKey(const QByteArray& digits)
{
    QByteArray key = digits;
    for (qsizetype i = digits.size() - 1; i >= 0; --i)
        key += digits[i];
    return DigitKey::shiftValues(key.left(DigitKey::kLongestPeriod));
}

// Processor time of this thread for one suggestion, the least of three
// tries: a loaded machine only ever adds to it.
double processorMilliseconds(const ShiftSuggester& suggester, const QByteArray& cipher, int period,
                             ShiftSuggester::Suggestion& best)
{
    double least = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        timespec start{};
        timespec end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        best = suggester.best(cipher, period);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        const double ms = double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
        least = attempt == 0 ? ms : std::min(least, ms);
    }
    return least;
}

}

// 1 character per key position of the doubled key: too few for the key of
// free digits, enough for the mirrored one with its half as many unknowns.
void ShiftSuggesterTest::mirroredSearchFindsWhatTheFreeOneMisses_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::newRow("20 digits, period 40") << QByteArray("90817263544536271809");
    QTest::newRow("31 digits cut at 57") << QByteArray("3141592653589793238462643383279");
}

void ShiftSuggesterTest::mirroredSearchFindsWhatTheFreeOneMisses()
{
    QFETCH(QByteArray, digits);
    const QList<int> shifts = doubledKey(digits);
    const int period = int(shifts.size());
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(period), shifts).text;
    const EnglishModel& model = EnglishModel::standard();
    const std::chrono::milliseconds unlimited(-1);
    KeySearchParts freeOnly;
    freeOnly.mirrored = false;
    QVERIFY(ShiftSuggester(model, freeOnly, unlimited).suggest(cipher, period) != shifts);
    const ShiftSuggester::Suggestion best = ShiftSuggester(model, {}, unlimited).best(cipher, period);
    QCOMPARE(best.shifts, shifts);
    QVERIFY(best.mirrored);
    QCOMPARE(best.halfLength, int(digits.size()));
}

void ShiftSuggesterTest::edges()
{
    const ShiftSuggester suggester;
    QCOMPARE(suggester.suggest(QByteArray(), 3), QList<int>({0, 0, 0}));
    QVERIFY(suggester.suggest("abc", 0).isEmpty());
    // Codes below the shift cannot come from a deciphering: "\x02" was raised by at most 2.
    const QList<int> low = suggester.suggest(QByteArray("\x02\x01", 2), 2);
    QVERIFY(low[0] <= 2);
    QVERIFY(low[1] <= 1);
}

void ShiftSuggesterTest::keysLowerNoCodeBelowZero_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("every code once") << 1;
    QTest::newRow("every code twice") << 2;
    QTest::newRow("every code 4 times") << 4;
}

// A text that reads nothing like English (here every code in turn) still
// has keys that decipher it, shift 0 everywhere among them; a key that
// lowers a code below 0 deciphers nothing, whatever the rest of it reads like.
void ShiftSuggesterTest::keysLowerNoCodeBelowZero()
{
    QFETCH(int, copies);
    QByteArray text;
    for (int copy = 0; copy < copies; ++copy) {
        for (int code = 0; code < 256; ++code)
            text += char(code);
    }
    const ShiftSuggester suggester;
    for (int period = 1; period <= DigitKey::kLongestPeriod; ++period) {
        const QList<int> shifts = suggester.suggest(text, period);
        const DigitKey::Outcome deciphered = DigitKey::decipher(text, shifts);
        QVERIFY2(deciphered.ok(), qPrintable(QStringLiteral("period %1: %2").arg(period).arg(DigitKey::faultNote(deciphered))));
    }
}

// 2 characters per key position under a key of 57 digits takes the longest
// search there is; with a budget it ends in the budget and the few
// milliseconds of the lattices, which always run in full.
void ShiftSuggesterTest::timeBudgetIsHonoured()
{
    using std::chrono::milliseconds;
    const QList<int> shifts = DigitKey::shiftValues("905172638491027364518293746501928374650192837465019283745");
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(114), shifts).text;
    const EnglishModel& model = EnglishModel::standard();
    ShiftSuggester::Suggestion lattices;
    const double latticeMs = processorMilliseconds(ShiftSuggester(model, {}, milliseconds(0)), cipher, 57, lattices);
    ShiftSuggester::Suggestion unlimited;
    const double unlimitedMs = processorMilliseconds(ShiftSuggester(model, {}, milliseconds(-1)), cipher, 57, unlimited);
    constexpr qint64 budget = 5;
    ShiftSuggester::Suggestion budgeted;
    const double budgetedMs =
        processorMilliseconds(ShiftSuggester(model, {}, milliseconds(budget)), cipher, 57, budgeted);
    QCOMPARE(lattices.shifts.size(), 57);
    QCOMPARE(budgeted.shifts.size(), 57);
    QCOMPARE(unlimited.shifts, shifts);
    QVERIFY(lattices.shifts != shifts); // the search after the lattices is what the budget cuts
    QVERIFY2(budgetedMs <= double(budget) + 2 * latticeMs + 25,
             qPrintable(QStringLiteral("%1 ms with a budget of %2 ms; lattices %3 ms, no limit %4 ms")
                            .arg(budgetedMs).arg(budget).arg(latticeMs).arg(unlimitedMs)));
}

// The search over mirrored keys comes before the time budget is looked at,
// so nothing cuts it. At the longest period, with its 28 mirror axes, it
// costs a few times the lattices of the free search (about 6 here), not a
// multiple that would leave the budget no room; and the whole answer ends
// within the budget and that uncut part. Both are set against figures
// taken in the same run, since a shared test machine can be several times
// slower than an idle one; the benchmark reports the time itself.
void ShiftSuggesterTest::doubledKeyWithinItsTime()
{
    using std::chrono::milliseconds;
    const QList<int> shifts = doubledKey("3141592653589793238462643383279");
    const QByteArray cipher = DigitKey::encipher(englishPassage().mid(200, 114), shifts).text;
    const EnglishModel& model = EnglishModel::standard();
    constexpr int period = DigitKey::kLongestPeriod;
    KeySearchParts freeOnly;
    freeOnly.mirrored = false;
    ShiftSuggester::Suggestion best;
    const double latticeMs = processorMilliseconds(ShiftSuggester(model, freeOnly, milliseconds(0)), cipher, period, best);
    const double uncutMs = processorMilliseconds(ShiftSuggester(model, {}, milliseconds(0)), cipher, period, best);
    const double wholeMs = processorMilliseconds(ShiftSuggester(), cipher, period, best);
    const double budget = double(ShiftSuggester::defaultTimeBudget.count());
    const QString figures = QStringLiteral("%1 ms in all, %2 ms of it beyond any budget, free lattices %3 ms")
                                .arg(wholeMs).arg(uncutMs).arg(latticeMs);
    QVERIFY2(uncutMs <= 12 * latticeMs, qPrintable(figures));
    QVERIFY2(wholeMs <= budget + 2 * uncutMs + 25, qPrintable(figures));
    QCOMPARE(best.shifts, shifts);
    QVERIFY(best.mirrored);
}

QTEST_GUILESS_MAIN(ShiftSuggesterTest)
#include "tst_ShiftSuggester.moc"
