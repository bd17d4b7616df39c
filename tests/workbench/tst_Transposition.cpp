// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Transposition.h"
#include "Workbench.h"

#include <QRandomGenerator>
#include <QTest>
#include <limits>

// The transposition step itself, and Transposition Code and Decode on the
// workbench with their count.
class TranspositionTest : public QObject {
    Q_OBJECT

private slots:
    void stepsFollowTheTable_data();
    void stepsFollowTheTable();
    void decodeUndoesCode_data();
    void decodeUndoesCode();
    void commandsCountAndRefillSlots_data();
    void commandsCountAndRefillSlots();
    void countStopsAtItsLimits_data();
    void countStopsAtItsLimits();
};

namespace {

// "K L M N" -> "KLMN": the letters as the worked examples write them.
QByteArray letters(const char* spaced)
{
    return QByteArray(spaced).replace(' ', QByteArray());
}

QByteArray randomText(qsizetype length)
{
    QByteArray text(length, Qt::Uninitialized);
    for (char& ch : text)
        ch = char(QRandomGenerator::global()->bounded(256));
    return text;
}

}

void TranspositionTest::stepsFollowTheTable_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("code");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("K L M N code") << letters("K L M N") << true << letters("K M L N");
    QTest::newRow("K M L N decode") << letters("K M L N") << false << letters("K L M N");
    QTest::newRow("K L M N O code pads") << letters("K L M N O") << true << letters("K N L O M .");
    QTest::newRow("K N L O M . decode keeps pad") << letters("K N L O M .") << false << letters("K L M N O .");
    QTest::newRow("K L M N O decode, odd length") << letters("K L M N O") << false << letters("K M O L N");
    QTest::newRow("empty code") << QByteArray() << true << QByteArray();
    QTest::newRow("empty decode") << QByteArray() << false << QByteArray();
    QTest::newRow("one character code") << QByteArray("K") << true << QByteArray("K.");
    QTest::newRow("one character decode") << QByteArray("K") << false << QByteArray("K");
    QTest::newRow("two characters code") << QByteArray("KL") << true << QByteArray("KL");
    QTest::newRow("K. decode") << QByteArray("K.") << false << QByteArray("K.");
    QTest::newRow("line break characters take part") << QByteArray("a\r\nb") << true << QByteArray("a\n\rb");
}

void TranspositionTest::stepsFollowTheTable()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, code);
    QFETCH(QByteArray, after);
    QCOMPARE(code ? Transposition::code(before) : Transposition::decode(before), after);
}

void TranspositionTest::decodeUndoesCode_data()
{
    QTest::addColumn<qsizetype>("length");
    for (qsizetype length : {2, 3, 64, 101, 1000, 65534, 65535})
        QTest::addRow("%lld characters", qlonglong(length)) << length;
}

void TranspositionTest::decodeUndoesCode()
{
    QFETCH(qsizetype, length);
    const QByteArray text = randomText(length);
    const QByteArray coded = Transposition::code(text);
    QCOMPARE(coded.size(), length + length % 2);
    QCOMPARE(Transposition::decode(coded), length % 2 == 0 ? text : text + '.');
    if (length % 2 == 0)
        QCOMPARE(Transposition::code(Transposition::decode(text)), text);
}

void TranspositionTest::commandsCountAndRefillSlots_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one character") << QByteArray("K");
    QTest::newRow("shorter than the slots") << QByteArray("KLMNO");
    QByteArray longer;
    for (int i = 0; i < 301; ++i)
        longer += char(33 + i % 90);
    QTest::newRow("longer than the slots") << longer;
}

void TranspositionTest::commandsCountAndRefillSlots()
{
    QFETCH(QByteArray, message);
    Workbench workbench;
    workbench.load({message, "64 Bit Encryption", 0});
    workbench.tick();
    workbench.skipSet();
    workbench.editSlot(1, "A");
    workbench.shift(1, +1);
    const auto verifySlotsShow = [&](const QByteArray& text) {
        for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
            QCOMPARE(workbench.slotText(slot), text.mid(slot - 1, 1));
    };

    QCOMPARE(workbench.transpositionCode(), QString());
    const QByteArray coded = Transposition::code(message);
    QCOMPARE(workbench.message(), coded);
    QCOMPARE(workbench.transpositionCount(), qint16(1));
    verifySlotsShow(coded);

    QCOMPARE(workbench.transpositionDecode(), QString());
    QCOMPARE(workbench.transpositionDecode(), QString());
    QCOMPARE(workbench.message(), Transposition::decode(Transposition::decode(coded)));
    QCOMPARE(workbench.transpositionCount(), qint16(-1));
    verifySlotsShow(workbench.message());

    // Everything else stands as it was.
    QCOMPARE(workbench.counter(1), 1);
    QCOMPARE(workbench.skipCount(), 1);
    QCOMPARE(workbench.keyPeriod(), 8);
    QCOMPARE(workbench.bitSelection(), QByteArray("64 Bit Encryption"));
    QCOMPARE(workbench.loadedMessage(), message);
    QVERIFY(!workbench.applied());
}

void TranspositionTest::countStopsAtItsLimits_data()
{
    QTest::addColumn<qint16>("count");
    QTest::addColumn<bool>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Code at 32767") << std::numeric_limits<qint16>::max() << true << QStringLiteral("above 32767");
    QTest::newRow("Decode at -32768") << std::numeric_limits<qint16>::min() << false << QStringLiteral("below -32768");
}

void TranspositionTest::countStopsAtItsLimits()
{
    QFETCH(qint16, count);
    QFETCH(bool, code);
    QFETCH(QString, reason);
    Workbench workbench;
    workbench.load({"KLMNO", QByteArray(), count});
    workbench.shift(3, +1);

    const QString note = code ? workbench.transpositionCode() : workbench.transpositionDecode();
    QVERIFY2(note.contains(reason), qPrintable(note));
    QCOMPARE(workbench.transpositionCount(), count);
    QCOMPARE(workbench.message(), QByteArray("KLMNO"));
    QCOMPARE(workbench.slotText(3), QByteArray("N"));

    // The other direction moves away from the limit.
    QCOMPARE(code ? workbench.transpositionDecode() : workbench.transpositionCode(), QString());
    QCOMPARE(workbench.transpositionCount(), qint16(code ? count - 1 : count + 1));
}

QTEST_GUILESS_MAIN(TranspositionTest)
#include "tst_Transposition.moc"
