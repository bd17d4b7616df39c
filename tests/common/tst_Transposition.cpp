// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Transposition.h"

#include <QRandomGenerator>
#include <QTest>

class TranspositionTest : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void decodeUndoesCode();
};

void TranspositionTest::steps_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("isCode");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("code even") << QByteArray("KLMN") << true << QByteArray("KMLN");
    QTest::newRow("decode even") << QByteArray("KMLN") << false << QByteArray("KLMN");
    QTest::newRow("code odd pads a dot") << QByteArray("KLMNO") << true << QByteArray("KNLOM.");
    QTest::newRow("decode keeps the dot") << QByteArray("KNLOM.") << false << QByteArray("KLMNO.");
    QTest::newRow("decode odd length") << QByteArray("KLMNO") << false << QByteArray("KMOLN");
    QTest::newRow("code empty") << QByteArray() << true << QByteArray();
    QTest::newRow("decode empty") << QByteArray() << false << QByteArray();
    QTest::newRow("code one character") << QByteArray("K") << true << QByteArray("K.");
    QTest::newRow("decode two characters") << QByteArray("K.") << false << QByteArray("K.");
    QTest::newRow("code two characters") << QByteArray("KL") << true << QByteArray("KL");
    QTest::newRow("code keeps line breaks") << QByteArray("a\r\nb") << true << QByteArray("a\n\rb");
}

void TranspositionTest::steps()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, isCode);
    QFETCH(QByteArray, after);
    QCOMPARE(isCode ? Transposition::code(before) : Transposition::decode(before), after);
}

void TranspositionTest::decodeUndoesCode()
{
    QRandomGenerator random(11);
    for (int trial = 0; trial < 200; ++trial) {
        QByteArray text(random.bounded(0, 200), Qt::Uninitialized);
        for (auto& c : text)
            c = char(random.bounded(256));
        QByteArray expected = text;
        if (text.size() % 2 != 0)
            expected.append('.');
        QCOMPARE(Transposition::decode(Transposition::code(text)), expected);
    }
}

QTEST_GUILESS_MAIN(TranspositionTest)
#include "tst_Transposition.moc"
