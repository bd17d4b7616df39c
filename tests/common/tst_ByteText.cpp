// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteText.h"
#include "CodePage.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using ByteText::Box;

// Checks the two conversions between bytes and what a text box shows. CodePage pairs single codes
// with characters, and ByteText carries whole byte strings to display text and back, with rules
// that differ between a multi-line and a single-line box. The tests go from single codes to chosen
// control sequences, then random texts, and last to characters that must be refused. They share no
// state, so each can run alone.
class ByteTextTest : public QObject {
    Q_OBJECT

private slots:
    void codePageIsOneToOne();
    void everyCodeRoundTrips_data();
    void everyCodeRoundTrips();
    void everyCodeShowsAsACharacterOfItsOwn_data();
    void everyCodeShowsAsACharacterOfItsOwn();
    void showsControlCodes_data();
    void showsControlCodes();
    void randomTextsRoundTrip();
    void refusesCharactersWithoutCode();
};

void ByteTextTest::codePageIsOneToOne()
{
    QSet<char16_t> seen;
    // With 256 codes, no character seen twice and each character leading back to its code, the
    // mapping is one to one.
    for (int code = 0; code < 256; ++code) {
        const QChar ch = CodePage::charOfCode(uchar(code));
        QVERIFY2(!seen.contains(ch.unicode()), qPrintable(QString::number(code)));
        seen.insert(ch.unicode());
        QCOMPARE(CodePage::codeOfChar(ch), std::optional<uchar>(uchar(code)));
    }
    // A page that gave every code the character of the same number would pass the loop too, so
    // these fixed points pin the real one: 0x80 is the euro sign U+20AC and 0x9F is U+0178, while
    // 0x81 and 0xA0 keep their own numbers.
    QCOMPARE(CodePage::charOfCode(0x80), QChar(0x20AC));
    QCOMPARE(CodePage::charOfCode(0x81), QChar(0x0081));
    QCOMPARE(CodePage::charOfCode(0x9F), QChar(0x0178));
    QCOMPARE(CodePage::charOfCode(0xA0), QChar(0x00A0));
    QVERIFY(!CodePage::codeOfChar(QChar(0x0100)));
}

void ByteTextTest::everyCodeRoundTrips_data()
{
    // The box travels through the table as an int; the tests cast it back with Box(box).
    QTest::addColumn<int>("box");
    QTest::newRow("multi-line") << int(Box::MultiLine);
    QTest::newRow("single-line") << int(Box::SingleLine);
}

void ByteTextTest::everyCodeRoundTrips()
{
    QFETCH(int, box);
    for (int code = 0; code < 256; ++code) {
        const QByteArray bytes(1, char(code));
        const QString shown = ByteText::toDisplay(bytes, Box(box));
        // Even CR or LF alone gives one character, since only the pair CR LF is joined into a line
        // break. The next test relies on this when it takes just the first character.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(ByteText::fromDisplay(shown, Box(box)), std::optional<QByteArray>(bytes));
    }
}

void ByteTextTest::everyCodeShowsAsACharacterOfItsOwn_data()
{
    everyCodeRoundTrips_data();
}

// No two codes look alike in a box, and none shows as a control character
// that the screen leaves blank or draws as the same empty box (a TAB in a
// multi-line box is a tab).
void ByteTextTest::everyCodeShowsAsACharacterOfItsOwn()
{
    QFETCH(int, box);
    // Maps each character shown to the code that gave it, so that a clash can name both codes.
    QHash<char16_t, int> codeShownAs;
    for (int code = 0; code < 256; ++code) {
        const QChar shown = ByteText::toDisplay(QByteArray(1, char(code)), Box(box)).at(0);
        QVERIFY2(!codeShownAs.contains(shown.unicode()),
                 qPrintable(QStringLiteral("%1 and %2").arg(codeShownAs.value(shown.unicode())).arg(code)));
        codeShownAs.insert(shown.unicode(), code);
        if (!(Box(box) == Box::MultiLine && code == '\t'))
            QVERIFY2(shown.category() != QChar::Other_Control, qPrintable(QString::number(code)));
    }
    // Text from outside that holds the code page's own character for such a
    // code shows it as the box does.
    QCOMPARE(ByteText::withControlPictures(QString(QChar(0x8D)), Box(box)), ByteText::toDisplay("\x8D", Box(box)));
    // Two characters thus lead to byte 0x8D: the control character U+008D itself and the visible
    // one the box puts in its place.
    QCOMPARE(ByteText::fromDisplay(QString(QChar(0x8D)), Box(box)), std::optional<QByteArray>("\x8D"));
}

void ByteTextTest::showsControlCodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("multiLine");
    QTest::addColumn<QString>("singleLine");
    // In a multi-line box the pair CR LF becomes one line break; a single-line box has no breaks
    // and shows a picture for each of the two bytes.
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QStringLiteral("a\nb") << QStringLiteral("a\u240D\u240Ab");
    QTest::newRow("lone LF") << QByteArray("\n") << QStringLiteral("\u240A") << QStringLiteral("\u240A");
    QTest::newRow("lone CR") << QByteArray("\r") << QStringLiteral("\u240D") << QStringLiteral("\u240D");
    QTest::newRow("LF CR") << QByteArray("\n\r") << QStringLiteral("\u240A\u240D") << QStringLiteral("\u240A\u240D");
    // Only the CR directly before the LF belongs to the break, so the first CR stays visible:
    // U+240D, then a newline.
    QTest::newRow("CR CR LF") << QByteArray("\r\r\n") << QStringLiteral("\u240D\n") << QStringLiteral("\u240D\u240D\u240A");
    QTest::newRow("tab") << QByteArray("\t") << QStringLiteral("\t") << QStringLiteral("\u2409");
    // The length 2 is needed because the text starts with a NUL, where a constructor without a
    // length would stop.
    QTest::newRow("NUL and DEL") << QByteArray("\0\x7F", 2) << QStringLiteral("\u2400\u2421") << QStringLiteral("\u2400\u2421");
}

void ByteTextTest::showsControlCodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, multiLine);
    QFETCH(QString, singleLine);
    QCOMPARE(ByteText::toDisplay(bytes, Box::MultiLine), multiLine);
    QCOMPARE(ByteText::toDisplay(bytes, Box::SingleLine), singleLine);
    QCOMPARE(*ByteText::fromDisplay(multiLine, Box::MultiLine), bytes);
    QCOMPARE(*ByteText::fromDisplay(singleLine, Box::SingleLine), bytes);
}

void ByteTextTest::randomTextsRoundTrip()
{
    // A fixed seed gives the same texts on every run, so a failing trial can be repeated.
    QRandomGenerator random(1252);
    for (int trial = 0; trial < 300; ++trial) {
        // The upper bound is excluded: lengths run from 0 to 199, the empty text among them.
        QByteArray bytes(random.bounded(0, 200), Qt::Uninitialized);
        // About a quarter of the bytes are made CR or LF, so that pairs, lone ones and runs come
        // up often.
        for (auto& b : bytes)
            b = char(random.bounded(4) == 0 ? (random.bounded(2) ? '\r' : '\n') : random.bounded(256));
        for (Box box : {Box::MultiLine, Box::SingleLine})
            QCOMPARE(ByteText::fromDisplay(ByteText::toDisplay(bytes, box), box), std::optional<QByteArray>(bytes));
    }
}

void ByteTextTest::refusesCharactersWithoutCode()
{
    // One character without a code refuses the whole text, though a and b have codes.
    QVERIFY(!ByteText::fromDisplay(QStringLiteral("a\u4E2Db"), Box::MultiLine));
    QVERIFY(!ByteText::isMappable(QChar(0x4E2D), Box::SingleLine));
    // U+2029 separates paragraphs in a QTextDocument's raw text, so it counts as a line break
    // where the box has lines and has no code where it has not.
    QVERIFY(ByteText::isMappable(QChar(0x2029), Box::MultiLine));
    QVERIFY(!ByteText::isMappable(QChar(0x2029), Box::SingleLine));
    // Both separators, U+2029 and U+2028, come back as the two bytes CR LF.
    QCOMPARE(*ByteText::fromDisplay(QStringLiteral("a\u2029b\u2028c"), Box::MultiLine), QByteArray("a\r\nb\r\nc"));
}

QTEST_GUILESS_MAIN(ByteTextTest)
#include "tst_ByteText.moc"
