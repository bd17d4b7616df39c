// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoweredText.h"
#include "Reducer.h"

#include <QRandomGenerator>
#include <QTest>

// Checks the arithmetic of Reduce Cipher without a window: the mean of the first 32 codes, less 98
// and rounded, is taken off every character of the text. Each test builds its own Reducer, feeds
// it through editText() or load(), calls reduce() and then looks at the outcome and at the text
// and figures the Reducer keeps. The helpers work out the expected codes and counts apart from the
// Reducer, so that the two have to agree. Where a method has a partner ending in _data, Qt Test
// runs it once for each row of that partner.
class ReducerTest : public QObject {
    Q_OBJECT

private slots:
    void reducesByRoundedExcessOfTheMean_data();
    void reducesByRoundedExcessOfTheMean();
    void lowersEveryCharacterNotOnlyTheFirst32();
    void secondReductionFindsZero();
    void negativeValueIsWorkedOutAfreshEachTime();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void clearScreenKeepsLengthAndValue();
    void loadShowsLengthAndKeepsCodes();
    void histogramFollowsLoadReduceAndClear();
};

namespace {

// 32 characters whose codes add up to the sum, followed by the tail.
QByteArray textWithSum(int sum, const QByteArray& tail = QByteArray())
{
    QByteArray text;
    for (int i = 0; i < Reducer::kCodeCount; ++i) {
        // Dividing what is left by the places left meets the sum exactly even when it is no
        // multiple of 32. For 3312 this gives 16 codes of 103 and then 16 of 104. The sum must lie
        // between 0 and 32 * 255, or a code would not fit in a byte.
        const int remaining = Reducer::kCodeCount - i;
        const int code = sum / remaining;
        text += char(code);
        sum -= code;
    }
    return text + tail;
}

// The text must have at least 32 characters. Going through uchar keeps a high code such as 255
// from becoming -1 where char is signed.
QList<int> codesOf(const QByteArray& text)
{
    QList<int> codes;
    for (int i = 0; i < Reducer::kCodeCount; ++i)
        codes << uchar(text[i]);
    return codes;
}

// The list has 256 entries even for an empty text, so it does not equal the empty histogram of a
// cleared Reducer.
QList<qsizetype> countsOf(const QByteArray& text)
{
    QList<qsizetype> counts(256, 0);
    for (char ch : text)
        ++counts[uchar(ch)];
    return counts;
}

}

// Halves go to the even neighbour: 3312 / 32 = 103.5 is 5.5 above 98 and gives 6, while 3280 / 32
// = 102.5 is 4.5 above and gives 4, not 5. The result follows the rounded value, so -0.5 becomes 0
// and still counts as Reduced.
void ReducerTest::reducesByRoundedExcessOfTheMean_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<Reducer::Result>("result");
    QTest::newRow("sum 3312: 5.5 rounds to 6") << textWithSum(3312) << 6 << Reducer::Result::Reduced;
    QTest::newRow("sum 3280: 4.5 rounds to 4") << textWithSum(3280) << 4 << Reducer::Result::Reduced;
    QTest::newRow("sum 3120: -0.5 rounds to 0") << textWithSum(3120) << 0 << Reducer::Result::Reduced;
    QTest::newRow("sum 3088: -1.5 rounds to -2") << textWithSum(3088) << -2 << Reducer::Result::NoNeedToAlter;
    QTest::newRow("sum 3136: mean 98 exactly") << textWithSum(3136) << 0 << Reducer::Result::Reduced;
    QTest::newRow("sum 3104: -1") << textWithSum(3104) << -1 << Reducer::Result::NoNeedToAlter;
    QTest::newRow("32 blanks: -66") << QByteArray(32, ' ') << -66 << Reducer::Result::NoNeedToAlter;
    // The tail does not enter the mean but is lowered as well: 255 becomes 98 and 160 becomes 3,
    // so no code falls below 0.
    QTest::newRow("all 255 with a tail: 157") << QByteArray(32, '\xFF') + "\xFF\xA0" << 157 << Reducer::Result::Reduced;
    // The line break counts as two characters, 13 and 10, so the first 32 end at "d". Their sum is
    // 2432 and the mean 76, which is 22 below 98.
    QTest::newRow("line breaks in the first 32")
        << QByteArray("ABCDEFGHIJKLMN\r\nOPQRSTUVWXYZabcdef") << -22 << Reducer::Result::NoNeedToAlter;
}

void ReducerTest::reducesByRoundedExcessOfTheMean()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QFETCH(Reducer::Result, result);
    Reducer reducer;
    reducer.editText(text);

    const Reducer::Outcome outcome = reducer.reduce();
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.value, value);
    QCOMPARE(reducer.reductionValue(), std::optional<int>(value));
    // The codes are those from before the lowering, so they are compared with the text as it was
    // put in.
    QCOMPARE(reducer.codes(), codesOf(text));
    QCOMPARE(reducer.text(), value > 0 ? lowered(text, value) : text);
    QCOMPARE(Reducer::refusalNote(outcome), QString());
}

void ReducerTest::lowersEveryCharacterNotOnlyTheFirst32()
{
    // Mean 103 over the first 32; the last 8 include a line break and high codes.
    const QByteArray text = textWithSum(103 * 32, "\r\nxyz\xFF\x05 ");
    // Guards the literal above: a hex escape takes in every hex digit that follows it, so a small
    // edit there could change the number of characters.
    QCOMPARE(text.size(), 40);
    Reducer reducer;
    reducer.editText(text);

    QCOMPARE(reducer.reduce().value, 5);
    QCOMPARE(reducer.text().size(), 40);
    // The 5 in the tail lands on 0, the lowest code allowed, and the 255 on 250.
    for (qsizetype i = 0; i < text.size(); ++i)
        QCOMPARE(int(uchar(reducer.text()[i])), int(uchar(text[i])) - 5);
}

void ReducerTest::secondReductionFindsZero()
{
    // The fixed seed gives the same 200 texts on each run, so a failure can be repeated.
    QRandomGenerator random(4101);
    for (int trial = 0; trial < 200; ++trial) {
        QByteArray text(random.bounded(32, 200), Qt::Uninitialized);
        for (char& ch : text)
            ch = char(random.bounded(90, 256));
        Reducer reducer;
        reducer.editText(text);
        const Reducer::Outcome first = reducer.reduce();
        // A mean far above 98 can give a value over 90, which would take a code of 90 below 0.
        // Such a refused text has no second reduction to check.
        if (first.result != Reducer::Result::Reduced)
            continue;
        const QByteArray reduced = reducer.text();

        const Reducer::Outcome second = reducer.reduce();
        QCOMPARE(second.result, Reducer::Result::Reduced);
        // Rounding leaves the mean at most 0.5 away from 98, and both halves round to 0: 103.5
        // lowered by 6 is 97.5, and 102.5 lowered by 4 is 98.5.
        QCOMPARE(second.value, 0);
        QCOMPARE(reducer.codes(), codesOf(reduced));
        QCOMPARE(reducer.text(), reduced);
    }
}

void ReducerTest::negativeValueIsWorkedOutAfreshEachTime()
{
    Reducer reducer;
    reducer.editText(QByteArray(32, ' '));
    // The first press leaves the text alone, so the second starts from the same blanks and must
    // come to -66 again, not to 0.
    for (int press = 0; press < 2; ++press) {
        const Reducer::Outcome outcome = reducer.reduce();
        QCOMPARE(outcome.result, Reducer::Result::NoNeedToAlter);
        QCOMPARE(outcome.value, -66);
        QCOMPARE(reducer.text(), QByteArray(32, ' '));
    }
    QCOMPARE(Reducer::noNeedMessage(), QStringLiteral("No Need to Alter!"));
}

// The value column holds -1 where no value can be worked out.
void ReducerTest::refusalsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Reducer::Result>("result");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty text") << QByteArray() << Reducer::Result::TooShort << -1 << QStringLiteral("at least 32");
    QTest::newRow("31 characters") << QByteArray(31, 'z') << Reducer::Result::TooShort << -1
                                   << QStringLiteral("has 31");
    // Mean 200 gives 102; the line break's codes 13 and 10 would fall below 0.
    QTest::newRow("line break lowered by 102")
        << textWithSum(200 * 32, "\xF0\xF0\r\n") << Reducer::Result::CodeBelowZero << 102
        << QStringLiteral("character 35 (code 13)");
    // Mean 108 gives 10. Code 10 lands on 0 and passes, code 9 would become -1. The note counts
    // characters from 1, so the second one of the tail is number 34.
    QTest::newRow("code exactly at the value is kept, one below is refused")
        << textWithSum(108 * 32, "\x0A\x09") << Reducer::Result::CodeBelowZero << 10
        << QStringLiteral("character 34 (code 9)");
}

// The text and every figure stay as the last Reduce Cipher before left them;
// the note gives the value that could not be used.
void ReducerTest::refusalsChangeNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(Reducer::Result, result);
    QFETCH(int, value);
    QFETCH(QString, reason);
    Reducer reducer;
    // A successful reduction comes first so that there are figures to lose: sum 3312 gives the
    // value 6.
    const QByteArray earlier = textWithSum(3312, "tail");
    reducer.editText(earlier);
    reducer.reduce();
    const Reducer::Figures earlierFigures = reducer.figures();
    QCOMPARE(earlierFigures.reductionValue, std::optional<int>(6));

    reducer.editText(text);
    const Reducer::Outcome outcome = reducer.reduce();
    QCOMPARE(outcome.result, result);
    QCOMPARE(reducer.text(), text);
    // The figures were taken before editText(), so this also shows that putting in a new text
    // leaves them alone.
    QVERIFY(reducer.figures() == earlierFigures);
    if (value >= 0)
        QCOMPARE(outcome.value, value);
    const QString note = Reducer::refusalNote(outcome);
    QVERIFY2(note.contains(reason), qPrintable(note));
    QVERIFY2(note.contains(QStringLiteral("the text was not changed")), qPrintable(note));
}

void ReducerTest::clearScreenKeepsLengthAndValue()
{
    // The length is 32 + 4 = 36 and the value 4, from 4.5. Clearing must drop the text and the
    // codes and keep these two.
    Reducer reducer;
    reducer.load({textWithSum(3280, "tail")});
    reducer.reduce();

    reducer.clearScreen();
    QCOMPARE(reducer.text(), QByteArray());
    QVERIFY(reducer.codes().isEmpty());
    QCOMPARE(reducer.loadedLength(), std::optional<qsizetype>(36));
    QCOMPARE(reducer.reductionValue(), std::optional<int>(4));
}

void ReducerTest::loadShowsLengthAndKeepsCodes()
{
    Reducer reducer;
    // Before any load the length is unset, which is not the same as the 0 that an empty text gives
    // below.
    QVERIFY(!reducer.loadedLength());
    QVERIFY(!reducer.reductionValue());
    reducer.editText(textWithSum(3312));
    reducer.reduce();
    const QList<int> codes = reducer.codes();

    reducer.load({QByteArray()});
    QCOMPARE(reducer.loadedLength(), std::optional<qsizetype>(0));
    QCOMPARE(reducer.text(), QByteArray());
    // Loading replaces the text and the length. The codes and the value still belong to the last
    // reduction.
    QCOMPARE(reducer.codes(), codes);
    QCOMPARE(reducer.reductionValue(), std::optional<int>(6));

    const QByteArray longest(65535, 'q');
    reducer.load({longest});
    QCOMPARE(reducer.loadedLength(), std::optional<qsizetype>(65535));
    QCOMPARE(reducer.record().message, longest);
}

void ReducerTest::histogramFollowsLoadReduceAndClear()
{
    Reducer reducer;
    QVERIFY(reducer.histogram().isEmpty());

    // Every code once, and the line break twice: both ends of the range count.
    QByteArray everyCode;
    for (int code = 0; code < 256; ++code)
        everyCode += char(code);
    reducer.load({everyCode + "\r\n"});
    QList<qsizetype> expected(256, 1);
    expected[13] = expected[10] = 2;
    QCOMPARE(reducer.histogram(), expected);

    // Typing alone leaves it; Reduce Cipher counts the lowered text.
    const QByteArray text = textWithSum(3312, "tail\r\n");
    reducer.editText(text);
    QCOMPARE(reducer.histogram(), expected);
    QCOMPARE(reducer.reduce().result, Reducer::Result::Reduced);
    QCOMPARE(reducer.histogram(), countsOf(lowered(text, 6)));

    // A refused Reduce Cipher changes nothing; "No Need to Alter!" still counts.
    reducer.editText("too short");
    QCOMPARE(reducer.reduce().result, Reducer::Result::TooShort);
    QCOMPARE(reducer.histogram(), countsOf(lowered(text, 6)));
    const QByteArray blanks(40, ' ');
    // The histogram covers the whole text, so 40 blanks are counted and not just the 32 that make
    // the mean.
    reducer.editText(blanks);
    QCOMPARE(reducer.reduce().result, Reducer::Result::NoNeedToAlter);
    QCOMPARE(reducer.histogram(), countsOf(blanks));

    reducer.clearScreen();
    QVERIFY(reducer.histogram().isEmpty());
}

// No widget is used, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(ReducerTest)
#include "tst_Reducer.moc"
