// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Numbers.h"

#include <QTest>

class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void readsLeadingNumber_data();
    void readsLeadingNumber();
};

void NumbersTest::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.5 down to 0") << 0.5 << 0.0;
    QTest::newRow("1.5 up to 2") << 1.5 << 2.0;
    QTest::newRow("2.5 down to 2") << 2.5 << 2.0;
    QTest::newRow("5.5 up to 6") << 5.5 << 6.0;
    QTest::newRow("4.5 down to 4") << 4.5 << 4.0;
    QTest::newRow("-0.5 to 0") << -0.5 << 0.0;
    QTest::newRow("-1.5 to -2") << -1.5 << -2.0;
    QTest::newRow("12.5 to 12") << 12.5 << 12.0;
    QTest::newRow("7.5 to 8") << 7.5 << 8.0;
    QTest::newRow("2.4999 to 2") << 2.4999 << 2.0;
    QTest::newRow("2.5001 to 3") << 2.5001 << 3.0;
    QTest::newRow("-2.6 to -3") << -2.6 << -3.0;
}

void NumbersTest::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(Numbers::roundHalfEven(value), rounded);
}

void NumbersTest::readsLeadingNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("list entry") << QByteArray("128 Bit Encryption") << 128.0;
    QTest::newRow("prompt") << QByteArray("<<Select Encryption in Bits>>") << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
    QTest::newRow("negative with word") << QByteArray("-64 bits") << -64.0;
    QTest::newRow("fraction") << QByteArray("12.5") << 12.5;
    QTest::newRow("blanks inside the number") << QByteArray(" 1 2\t8\nBit") << 128.0;
    QTest::newRow("sign then blank") << QByteArray("- 64") << -64.0;
    QTest::newRow("plus sign") << QByteArray("+16") << 16.0;
    QTest::newRow("second period stops") << QByteArray("1.5.5") << 1.5;
    QTest::newRow("sign after digits stops") << QByteArray("16-8") << 16.0;
    QTest::newRow("carriage return is not skipped") << QByteArray("\r16") << 0.0;
    QTest::newRow("word first") << QByteArray("bits 16") << 0.0;
    QTest::newRow("leading period") << QByteArray(".75") << 0.75;
    const QByteArray zeros(330, '0');
    QTest::newRow("digits after 330 decimals stay tiny") << "8." + zeros + "99" << 8.0;
    QTest::newRow("second period after 330 decimals stops") << "8." + zeros + "1.5" << 8.0;
    QTest::newRow("whole part after 330 decimals is not read") << "1." + zeros + "12345" << 1.0;
}

void NumbersTest::readsLeadingNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, number);
    QCOMPARE(Numbers::leadingNumber(text), number);
}

QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_Numbers.moc"
