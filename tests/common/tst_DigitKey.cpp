// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"

#include <QRandomGenerator>
#include <QTest>

// Checks a cipher that adds a repeating row of shifts to the byte codes of a text. shiftValues
// turns a key into shifts, and encipher and decipher return an outcome holding either the text or
// a fault with its position. Known pairs and random texts cover the way there and back; the last
// test covers refusals.
class DigitKeyTest : public QObject {
    Q_OBJECT

private slots:
    void enciphers_data();
    void enciphers();
    void decipherUndoesEncipher();
    void refusesWholeText_data();
    void refusesWholeText();
};

void DigitKeyTest::enciphers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("enciphered");
    // The shifts 1, 0, 2 repeat over the text: A+1=B, B+0=B, C+2=E, then D+1=E, E+0=E, F+2=H.
    QTest::newRow("period 3 counters 1 0 2") << QByteArray("ABCDEF") << QByteArray("102") << QByteArray("BBEEEH");
    QTest::newRow("key starts again") << QByteArray("AAAAA") << QByteArray("12") << QByteArray("BCBCB");
    // A key character counts as its code less that of '0', so a blank is 32-48=-16 and turns a
    // (97) into Q (81), while '1' turns the second a into b.
    QTest::newRow("blank key lowers by 16") << QByteArray("aa") << QByteArray(" 1") << QByteArray("Qb");
    QTest::newRow("slash lowers by 1") << QByteArray("b") << QByteArray("/") << QByteArray("a");
    QTest::newRow("line break shifts too") << QByteArray("\r\n") << QByteArray("1") << QByteArray("\x0E\x0B");
    QTest::newRow("empty text") << QByteArray() << QByteArray("9") << QByteArray();
    // 246+9=255 is the highest code that still fits; nothing wraps round.
    QTest::newRow("top code reached") << QByteArray("\xF6") << QByteArray("9") << QByteArray("\xFF");
}

void DigitKeyTest::enciphers()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, enciphered);
    const auto outcome = DigitKey::encipher(text, DigitKey::shiftValues(key));
    QVERIFY(outcome.ok());
    QCOMPARE(outcome.text, enciphered);
    QCOMPARE(DigitKey::decipher(enciphered, DigitKey::shiftValues(key)).text, text);
}

void DigitKeyTest::decipherUndoesEncipher()
{
    QRandomGenerator random(7);
    for (int trial = 0; trial < 100; ++trial) {
        QByteArray text(random.bounded(1, 300), Qt::Uninitialized);
        // Codes stay within 32 to 239 and a digit adds at most 9, so the highest result is 248 and
        // no trial can run out of range.
        for (auto& c : text)
            c = char(random.bounded(32, 240));
        QByteArray key(random.bounded(1, 58), Qt::Uninitialized);
        for (auto& c : key)
            c = char('0' + random.bounded(10));
        const auto enciphered = DigitKey::encipher(text, DigitKey::shiftValues(key));
        QVERIFY(enciphered.ok());
        QCOMPARE(DigitKey::decipher(enciphered.text, DigitKey::shiftValues(key)).text, text);
    }
}

void DigitKeyTest::refusesWholeText_data()
{
    QTest::addColumn<QByteArray>("text");
    // Shifts are given directly, not through a key, which allows an empty list and a chosen value
    // at each place.
    QTest::addColumn<QList<int>>("shifts");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("position");
    QTest::newRow("no key") << QByteArray("abc") << QList<int>{} << 1 << int(DigitKey::Fault::NoKey) << 0;
    // Positions count from 1: a+9 fits, but 250+9=259 does not, so the fault is at 2. Position 0
    // goes with a missing key, where no character is to blame.
    QTest::newRow("above 255") << QByteArray("a\xFA") << QList<int>{9} << 1 << int(DigitKey::Fault::CodeOutOfRange) << 2;
    // Deciphering subtracts, so the third byte gives 1-2=-1.
    QTest::newRow("below 0") << QByteArray("ab\x01") << QList<int>{0, 0, 2} << -1 << int(DigitKey::Fault::CodeOutOfRange) << 3;
    QTest::newRow("negative shift below 0") << QByteArray("\x05") << QList<int>{-16} << 1 << int(DigitKey::Fault::CodeOutOfRange) << 1;
}

void DigitKeyTest::refusesWholeText()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, shifts);
    QFETCH(int, direction);
    QFETCH(int, fault);
    QFETCH(int, position);
    const auto outcome = direction > 0 ? DigitKey::encipher(text, shifts) : DigitKey::decipher(text, shifts);
    QCOMPARE(int(outcome.fault), fault);
    QCOMPARE(outcome.faultPosition, qsizetype(position));
    // No partial result is handed out, even when the characters before the fault were fine.
    QVERIFY(outcome.text.isEmpty());
    QVERIFY(!DigitKey::faultNote(outcome).isEmpty());
}

QTEST_GUILESS_MAIN(DigitKeyTest)
#include "tst_DigitKey.moc"
