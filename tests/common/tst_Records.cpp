// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Records.h"

#include <QRandomGenerator>
#include <QTest>

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    void encodesShapes_data();
    void encodesShapes();
    void readsAcrossShapes();
    void readsShortFiles_data();
    void readsShortFiles();
    void readsGarbageWithinBounds();
};

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}
const QByteArray kSelection128("128 Bit Encryption");
}

void RecordsTest::encodesShapes_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("text record abc") << Records::encode(TextRecord{"abc"}) << hex("0300616263");
    QTest::newRow("empty text record") << Records::encode(TextRecord{}) << hex("0000");
    QTest::newRow("keyed abc at 128") << Records::encode(KeyedTextRecord{"abc", 128}) << hex("030061626380 00");
    QTest::newRow("empty keyed at 0") << Records::encode(KeyedTextRecord{}) << hex("00000000");
    QTest::newRow("keyed AB at 128") << Records::encode(KeyedTextRecord{"AB", 128}) << hex("020041428000");
    QTest::newRow("workbench abc 128 count 2")
        << Records::encode(WorkbenchRecord{"abc", kSelection128, 2})
        << hex("0300616263") + hex("1200") + kSelection128 + hex("0200");
    QTest::newRow("count -1 is FF FF") << Records::encode(WorkbenchRecord{"", "", -1}) << hex("00000000FFFF");
    QTest::newRow("count -32768") << Records::encode(WorkbenchRecord{"", "", -32768}) << hex("000000000080");
    QTest::newRow("length 65535 prefix")
        << Records::encode(TextRecord{QByteArray(65535, 'x')}).left(3) << hex("FFFF78");
}

void RecordsTest::encodesShapes()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, expected);
    QCOMPARE(encoded.toHex(' '), expected.toHex(' '));
}

void RecordsTest::readsAcrossShapes()
{
    const WorkbenchRecord workbench{"abc", kSelection128, 2};
    const QByteArray workbenchBytes = Records::encode(workbench);
    QCOMPARE(workbenchBytes.size(), 27);
    QCOMPARE(Records::decodeWorkbenchRecord(workbenchBytes), workbench);

    // The cipher tool takes the byte count of the selection text as its strength.
    const KeyedTextRecord keyed = Records::decodeKeyedTextRecord(workbenchBytes);
    QCOMPARE(keyed.message, QByteArray("abc"));
    QCOMPARE(keyed.bitStrength, qint16(18));

    QCOMPARE(Records::decodeTextRecord(workbenchBytes).message, QByteArray("abc"));

    const QByteArray textBytes = Records::encode(TextRecord{"hello"});
    QCOMPARE(Records::decodeWorkbenchRecord(textBytes), (WorkbenchRecord{"hello", "", 0}));
    QCOMPARE(Records::decodeKeyedTextRecord(textBytes), (KeyedTextRecord{"hello", 0}));

    // A keyed file in the workbench: the strength becomes a length that runs past the end.
    const WorkbenchRecord fromKeyed = Records::decodeWorkbenchRecord(Records::encode(KeyedTextRecord{"AB", 128}));
    QCOMPARE(fromKeyed, (WorkbenchRecord{"AB", "", 0}));

    const KeyedTextRecord negative{"x", -456};
    QCOMPARE(Records::decodeKeyedTextRecord(Records::encode(negative)), negative);
}

void RecordsTest::readsShortFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<int>("count");

    QTest::newRow("empty file") << QByteArray() << QByteArray() << QByteArray() << 0;
    QTest::newRow("one byte") << hex("05") << QByteArray() << QByteArray() << 0;
    QTest::newRow("length past the end") << hex("FFFF616263") << QByteArray("abc") << QByteArray() << 0;
    QTest::newRow("message only") << hex("0200 4142") << QByteArray("AB") << QByteArray() << 0;
    QTest::newRow("selection cut short") << hex("0100 41 0500 3132") << QByteArray("A") << QByteArray("12") << 0;
    QTest::newRow("count's low byte only") << hex("0000 0000 07") << QByteArray() << QByteArray() << 7;
    QTest::newRow("tail after the record ignored") << hex("0100 41 0000 0300 9999") << QByteArray("A") << QByteArray() << 3;
}

void RecordsTest::readsShortFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, selection);
    QFETCH(int, count);
    const WorkbenchRecord record = Records::decodeWorkbenchRecord(bytes);
    QCOMPARE(record.message, message);
    QCOMPARE(record.bitSelection, selection);
    QCOMPARE(record.transpositionCount, qint16(count));
}

void RecordsTest::readsGarbageWithinBounds()
{
    // Every prefix of random files: the readers never take more bytes than are there.
    QRandomGenerator random(20261213);
    for (int trial = 0; trial < 200; ++trial) {
        QByteArray bytes(random.bounded(0, 40), Qt::Uninitialized);
        for (auto& b : bytes)
            b = char(random.bounded(256));
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            const QByteArrayView view(bytes.constData(), cut);
            const WorkbenchRecord record = Records::decodeWorkbenchRecord(view);
            QVERIFY(record.message.size() + record.bitSelection.size() <= cut);
            QVERIFY(Records::decodeKeyedTextRecord(view).message.size() <= cut);
            QVERIFY(Records::decodeTextRecord(view).message.size() <= cut);
        }
    }
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_Records.moc"
