// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Corrector.h"

#include <QTest>

// Checks the Corrector without any window: text goes in through editText or load, nudge moves the
// code of the last character by one, and the text and the nudged character are read back. Each
// test starts with a new Corrector, so nothing carries over from one to the next. The data rows
// cover both ends of the code range and the empty text, where a nudge must be refused and leave
// everything as it was.
class CorrectorTest : public QObject {
    Q_OBJECT

private slots:
    void stripHoldsCodes1To255();
    void nudgesOnlyTheLastCharacter_data();
    void nudgesOnlyTheLastCharacter();
    void nextNudgeWorksOnWhateverIsLast();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void loadKeepsTheNudgedCharacter();
};

void CorrectorTest::stripHoldsCodes1To255()
{
    const QByteArray strip = Corrector::characterStrip();
    QCOMPARE(strip.size(), 255);
    // The cast to uchar matters where char is signed: the last entry, code 255, would otherwise
    // compare as -1. Code 0 has no place in the strip, so index i holds code i + 1.
    for (int i = 0; i < strip.size(); ++i)
        QCOMPARE(int(uchar(strip[i])), i + 1);
}

void CorrectorTest::nudgesOnlyTheLastCharacter_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("nudged");
    QTest::newRow("A to B") << QByteArray("xyA") << QList<int>{+1} << QByteArray("xyB") << QByteArray("B");
    QTest::newRow("A to B and back") << QByteArray("xyA") << QList<int>{+1, -1} << QByteArray("xyA") << QByteArray("A");
    QTest::newRow("one character") << QByteArray("m") << QList<int>{-1} << QByteArray("l") << QByteArray("l");
    QTest::newRow("three Plus") << QByteArray("ab0") << QList<int>{+1, +1, +1} << QByteArray("ab3") << QByteArray("3");
    // The last byte is the LF, 0x0A, which becomes 0x0B. The CR before it stays, so the text no
    // longer ends in a line break.
    QTest::newRow("line break loses its LF")
        << QByteArray("ab\r\n") << QList<int>{+1} << QByteArray("ab\r\x0B") << QByteArray("\x0B");
    QTest::newRow("up to 255") << QByteArray("\xFE") << QList<int>{+1} << QByteArray("\xFF") << QByteArray("\xFF");
    // The size 2 is needed because QByteArray would otherwise end the literal at its zero byte and
    // hold only the a.
    QTest::newRow("down to 0") << QByteArray("a\x01") << QList<int>{-1} << QByteArray("a\0", 2) << QByteArray(1, '\0');
    QTest::newRow("same last character earlier in the text")
        << QByteArray("AAA") << QList<int>{+1} << QByteArray("AAB") << QByteArray("B");
}

void CorrectorTest::nudgesOnlyTheLastCharacter()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, steps);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, nudged);
    Corrector corrector;
    corrector.editText(text);
    // Each step must be accepted by itself; the first refusal ends the test before the results are
    // compared.
    for (int step : steps)
        QCOMPARE(corrector.nudge(step), Corrector::NudgeFault::None);
    QCOMPARE(corrector.text(), result);
    QCOMPARE(corrector.nudgedCharacter(), nudged);
    QCOMPARE(corrector.record().message, result);
}

void CorrectorTest::nextNudgeWorksOnWhateverIsLast()
{
    Corrector corrector;
    // The k becomes l, the added m makes lm, and Minus turns that m into l. The nudge goes by the
    // end of the current text, not by the character it changed before.
    corrector.editText("k");
    corrector.nudge(Corrector::kPlus);
    corrector.editText(corrector.text() + "m");
    corrector.nudge(Corrector::kMinus);
    QCOMPARE(corrector.text(), QByteArray("ll"));
    QCOMPARE(corrector.nudgedCharacter(), QByteArray("l"));

    // A shorter text replaces the old one, so a remembered position would now point past its end.
    corrector.editText("l");
    corrector.nudge(Corrector::kMinus);
    QCOMPARE(corrector.text(), QByteArray("k"));
}

void CorrectorTest::refusalsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("step");
    QTest::addColumn<Corrector::NudgeFault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Plus on empty text") << QByteArray() << +1 << Corrector::NudgeFault::EmptyText
                                        << QStringLiteral("Plus changes the last character, and the text is empty");
    QTest::newRow("Minus on empty text") << QByteArray() << -1 << Corrector::NudgeFault::EmptyText
                                         << QStringLiteral("Minus changes the last character, and the text is empty");
    QTest::newRow("Plus on 255") << QByteArray("a\xFF") << +1 << Corrector::NudgeFault::CodeOutOfRange
                                 << QStringLiteral("code 255");
    QTest::newRow("Minus on 0") << QByteArray("a\0", 2) << -1 << Corrector::NudgeFault::CodeOutOfRange
                                << QStringLiteral("code 0");
}

void CorrectorTest::refusalsChangeNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(int, step);
    QFETCH(Corrector::NudgeFault, fault);
    QFETCH(QString, reason);
    Corrector corrector;
    // Q nudged to R gives the nudged character a known value, so a refusal that cleared or
    // replaced it would show below.
    corrector.editText("Q");
    corrector.nudge(Corrector::kPlus);

    corrector.editText(text);
    QCOMPARE(corrector.nudge(step), fault);
    QCOMPARE(corrector.text(), text);
    QCOMPARE(corrector.nudgedCharacter(), QByteArray("R"));
    // The note is made from the fault and the step alone: +1 names Plus and code 255, -1 names
    // Minus and code 0.
    const QString note = Corrector::faultNote(fault, step);
    QVERIFY2(note.contains(reason), qPrintable(note));
    QVERIFY2(note.contains(QStringLiteral("nothing was changed")), qPrintable(note));
}

void CorrectorTest::loadKeepsTheNudgedCharacter()
{
    Corrector corrector;
    QVERIFY(corrector.nudgedCharacter().isEmpty());
    corrector.editText("a");
    corrector.nudge(Corrector::kPlus);
    // Loading replaces the text but leaves the nudged character at b, until the next nudge changes
    // the new last character, t to u.
    corrector.load({"loaded text"});
    QCOMPARE(corrector.text(), QByteArray("loaded text"));
    QCOMPARE(corrector.nudgedCharacter(), QByteArray("b"));
    corrector.nudge(Corrector::kPlus);
    QCOMPARE(corrector.text(), QByteArray("loaded texu"));
}

QTEST_GUILESS_MAIN(CorrectorTest)
#include "tst_Corrector.moc"
