// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Transposition.h"
#include "Workbench.h"

#include <QTest>
#include <limits>

// Transposition Code and Decode on the workbench, with their count; the step
// itself is tested with the other common code.
class TranspositionTest : public QObject {
    Q_OBJECT

private slots:
    void commandsCountAndRefillSlots_data();
    void commandsCountAndRefillSlots();
    void countStopsAtItsLimits_data();
    void countStopsAtItsLimits();
};

// The lengths 0, 1, 5 and 301 lie on both sides of the 64 slots, so the refill is tested with
// slots left over and with text left over.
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
    // With an empty message slot 1 would be empty too, and a shift skips empty slots and their
    // counters. The typed "A" gives the shift something to move, so counter 1 reaches 1 in every
    // row. It also leaves a slot that differs from the message until the refill.
    workbench.editSlot(1, "A");
    workbench.shift(1, +1);
    // mid() past the end gives an empty text, so slots beyond the message must be empty.
    const auto verifySlotsShow = [&](const QByteArray& text) {
        for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
            QCOMPARE(workbench.slotText(slot), text.mid(slot - 1, 1));
    };

    QCOMPARE(workbench.transpositionCode(), QString());
    const QByteArray coded = Transposition::code(message);
    QCOMPARE(workbench.message(), coded);
    QCOMPARE(workbench.transpositionCount(), qint16(1));
    verifySlotsShow(coded);

    // Two decodes after one code take the count from 1 through 0 to -1: it is signed and does not
    // stop at zero.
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

// A command that would take the count out of the qint16 range must change nothing: not the count,
// the message or the slots. The shift turns slot 3 from 'M' into 'N' beforehand, so a refill from
// the message would show.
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
    // The sum is worked out as int before the cast, and moving away from the limit gives 32766 or
    // -32767, both within range.
    QCOMPARE(workbench.transpositionCount(), qint16(code ? count - 1 : count + 1));
}

QTEST_GUILESS_MAIN(TranspositionTest)
#include "tst_Transposition.moc"
