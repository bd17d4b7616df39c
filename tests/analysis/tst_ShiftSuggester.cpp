// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "EnglishPassage.h"
#include "PaddedMessages.h"
#include "DoubledKey.h"
#include "ParallelWork.h"
#include "ShiftSuggester.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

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
    void workBudgetIsHonoured();
    void sameKeysWhenEveryCoreIsBusy();
    void breaksPaddedMessages_data();
    void breaksPaddedMessages();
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
    return DoubledKey::of(DigitKey::shiftValues(digits));
}

}

// 1 character per key position of the doubled key: too few for the key of
// free digits, enough for the mirrored one with its half as many unknowns.
// The text starts at the passage's second word: a doubled key cut at the
// period leaves its first positions untied, and there the first letters of
// a text, read with hardly anything before them, could go either way.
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
    const QByteArray cipher = DigitKey::encipher(englishPassage().mid(5, period), shifts).text;
    const EnglishModel& model = EnglishModel::standard();
    const SearchLimits unlimited;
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
// search there is; a budget of work ends it with the best key so far, the
// exact search's key when nothing may be refined.
void ShiftSuggesterTest::workBudgetIsHonoured()
{
    const QList<int> shifts = DigitKey::shiftValues("905172638491027364518293746501928374650192837465019283745");
    const QByteArray cipher = DigitKey::encipher(englishPassage().left(114), shifts).text;
    const EnglishModel& model = EnglishModel::standard();
    const QList<int> unlimited = ShiftSuggester(model, {}, SearchLimits{}).suggest(cipher, 57);
    const QList<int> none = ShiftSuggester(model, {}, SearchLimits{0}).suggest(cipher, 57);
    // At 2 characters per key position a few positions of this passage may
    // stay wrong (the search misses a key that reads better); nine in ten
    // must come out, and the refinement must put right what the exact
    // search got wrong.
    const auto wrong = [&](const QList<int>& key) {
        int count = 0;
        for (int i = 0; i < key.size(); ++i)
            count += key[i] != shifts[i] ? 1 : 0;
        return count;
    };
    QCOMPARE(unlimited.size(), 57);
    QVERIFY2(wrong(unlimited) <= 57 / 10, qPrintable(QString::number(wrong(unlimited))));
    QCOMPARE(none.size(), 57);
    QVERIFY(wrong(none) > wrong(unlimited)); // the refinement is what the budget cuts
    QCOMPARE(ShiftSuggester().suggest(cipher, 57), unlimited); // the programs' budget lets it end
    const std::atomic<bool> cancelled{true};
    QCOMPARE(ShiftSuggester(model, {}, SearchLimits{SearchLimits::unlimited, &cancelled}).suggest(cipher, 57), none);
}

namespace {

// Keeps every core busy while it lives.
class BusyCores {
public:
    BusyCores()
    {
        for (unsigned k = 0; k < std::max(2u, std::thread::hardware_concurrency()); ++k) {
            m_threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
        }
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

}

// The answer depends on the message, the period and the budget alone: not on
// how busy the machine is, nor on how many threads share the work. The
// budgets cut the searches at different points.
void ShiftSuggesterTest::sameKeysWhenEveryCoreIsBusy()
{
    const QList<int> shifts = DigitKey::shiftValues("905172638491027364518293746501928374650192837465019283745");
    const QByteArray cipher = DigitKey::encipher(englishPassage().mid(300, 114), shifts).text;
    const EnglishModel& model = EnglishModel::standard();
    const QList<qint64> budgets = {0, 20'000, 100'000, 400'000, ShiftSuggester::defaultLimits().characters};
    const auto keys = [&] {
        QList<QList<int>> found;
        for (qint64 budget : budgets)
            found << ShiftSuggester(model, {}, SearchLimits{budget}).suggest(cipher, 57);
        return found;
    };
    const QList<QList<int>> idle = keys();
    QCOMPARE(QSet<QList<int>>(idle.begin(), idle.end()).size() > 1, true); // the budgets do cut
    QList<QList<int>> busy;
    {
        const BusyCores load;
        busy = keys();
    }
    QCOMPARE(busy, idle);
    setParallelThreads(1);
    const QList<QList<int>> oneThread = keys();
    setParallelThreads(0);
    QCOMPARE(oneThread, idle);
}

// The cipher tool pads a plain text shorter than 64 characters with dots to
// 64: the dots fix the key positions they fall on.
void ShiftSuggesterTest::breaksPaddedMessages_data()
{
    addPaddedMessageRows();
}

void ShiftSuggesterTest::breaksPaddedMessages()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    const QByteArray padded = paddedAsTheCipherToolPads(plain);
    const QList<int> shifts = DigitKey::shiftValues(key);
    const QByteArray cipher = DigitKey::encipher(padded, shifts).text;
    const ShiftSuggester::Suggestion best = ShiftSuggester().best(cipher, int(shifts.size()));
    QCOMPARE(best.shifts, shifts);
    QVERIFY(best.paddingDots >= 64 - plain.size());
}

QTEST_GUILESS_MAIN(ShiftSuggesterTest)
#include "tst_ShiftSuggester.moc"
