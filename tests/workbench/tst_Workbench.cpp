// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "Workbench.h"

#include <QTest>

// Checks the workbench state without a window: each test builds a fresh Workbench, feeds it a bit
// selection or a record, and reads the state back. A selection turns into a key period when tick()
// runs, so tick() stands between setting the selection and checking the period. Flags gather over
// ticks until resetBits() clears them, while the key period is one value that the next tick
// replaces. A _data method supplies the rows for the test of the same name, which runs once per
// row.
class WorkbenchTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithPromptAndNoPeriod();
    void keyPeriodFollowsSelection_data();
    void keyPeriodFollowsSelection();
    void flagsPileUpUntilReset();
    void loadFillsStateAndKeepsSkipCount_data();
    void loadFillsStateAndKeepsSkipCount();
    void recordHoldsCurrentMessage();
};

void WorkbenchTest::startsWithPromptAndNoPeriod()
{
    Workbench workbench;
    QCOMPARE(workbench.bitSelection(), QByteArray("<<Select Encryption in Bits>>"));
    // The entries go up in steps of 8 bits, so 57 of them end at 57 * 8 = 456.
    QCOMPARE(Workbench::bitListEntries().size(), 57);
    QCOMPARE(Workbench::bitListEntries().first(), QStringLiteral("8 Bit Encryption"));
    QCOMPARE(Workbench::bitListEntries().last(), QStringLiteral("456 Bit Encryption"));
    // The prompt holds no number, so even after a tick the period stays 0 and no flag is armed.
    workbench.tick();
    QCOMPARE(workbench.keyPeriod(), 0);
    for (int p = 1; p <= DigitKey::kLongestPeriod; ++p)
        QVERIFY(!workbench.periodFlag(p));
    QVERIFY(!workbench.transpositionShown());
}

void WorkbenchTest::keyPeriodFollowsSelection_data()
{
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<int>("period");
    QTest::newRow("128 Bit Encryption") << QByteArray("128 Bit Encryption") << 16;
    QTest::newRow("456 Bit Encryption") << QByteArray("456 Bit Encryption") << 57;
    QTest::newRow("8 Bit Encryption") << QByteArray("8 Bit Encryption") << 1;
    // 1000 / 8 = 125 is a valid period with no flag of its own.
    QTest::newRow("1000 arms nothing") << QByteArray("1000") << 125;
    QTest::newRow("-64 bits") << QByteArray("-64 bits") << 8;
    // Rounding comes before the whole division by 8: 7 / 8 gives 0, but 7.5 becomes 8 first and
    // gives 1.
    QTest::newRow("7") << QByteArray("7") << 0;
    QTest::newRow("7.5 rounds to 8") << QByteArray("7.5") << 1;
    QTest::newRow("12.5 rounds to 12") << QByteArray("12.5") << 1;
    QTest::newRow("16") << QByteArray("16") << 2;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("prompt") << QByteArray("<<Select Encryption in Bits>>") << 0;
    // The result is held at 32767, the largest qint16, instead of wrapping round.
    QTest::newRow("beyond 16 bits stops at the top") << QByteArray("99999999999") << 32767;
    QTest::newRow("8. then 330 zeros and 99") << "8." + QByteArray(330, '0') + "99" << 1;
}

void WorkbenchTest::keyPeriodFollowsSelection()
{
    QFETCH(QByteArray, selection);
    QFETCH(int, period);
    Workbench workbench;
    workbench.setBitSelection(selection);
    workbench.tick();
    QCOMPARE(workbench.keyPeriod(), period);
    // At most one flag may be armed. For period 0, or one above kLongestPeriod, no p matches and
    // all flags must be clear.
    for (int p = 1; p <= DigitKey::kLongestPeriod; ++p)
        QCOMPARE(workbench.periodFlag(p), p == period);
}

void WorkbenchTest::flagsPileUpUntilReset()
{
    Workbench workbench;
    workbench.setBitSelection("128 Bit Encryption");
    workbench.tick();
    workbench.setBitSelection("256 Bit Encryption");
    workbench.tick();
    QCOMPARE(workbench.keyPeriod(), 32);
    QVERIFY(workbench.periodFlag(16));
    QVERIFY(workbench.periodFlag(32));

    workbench.resetBits();
    for (int p = 1; p <= DigitKey::kLongestPeriod; ++p)
        QVERIFY(!workbench.periodFlag(p));
    // The reset clears the flags but neither the period nor the selection, so the next tick arms
    // 32 again while 16 stays clear.
    QCOMPARE(workbench.keyPeriod(), 32);
    workbench.tick();
    QVERIFY(workbench.periodFlag(32));
    QVERIFY(!workbench.periodFlag(16));
}

void WorkbenchTest::loadFillsStateAndKeepsSkipCount_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("filledSlots");
    QTest::newRow("10 characters") << QByteArray("ABCDEFGHIJ") << 10;
    QTest::newRow("64 characters") << QByteArray(64, 'x') << 64;
    QTest::newRow("100 characters") << QByteArray(100, 'y') << 64;
    QTest::newRow("empty") << QByteArray() << 0;
}

void WorkbenchTest::loadFillsStateAndKeepsSkipCount()
{
    QFETCH(QByteArray, message);
    QFETCH(int, filledSlots);
    Workbench workbench;
    // Gives the workbench period 8 (64 / 8) before the load, so the checks below can tell an old
    // period from the loaded one.
    workbench.setBitSelection("64 Bit Encryption");
    workbench.tick();
    workbench.load({message, "96 Bit Encryption", -3});
    QCOMPARE(workbench.message(), message);
    QCOMPARE(workbench.loadedMessage(), message);
    QCOMPARE(workbench.bitSelection(), QByteArray("96 Bit Encryption"));
    QCOMPARE(workbench.transpositionCount(), qint16(-3));
    QVERIFY(workbench.transpositionShown());
    // Slot n holds byte n of the message, and slots past its end are empty. Of 100 characters only
    // the first 64 have a slot.
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        QCOMPARE(workbench.slotText(slot), slot <= filledSlots ? message.mid(slot - 1, 1) : QByteArray());
    for (int p = 1; p <= DigitKey::kLongestPeriod; ++p)
        QCOMPARE(workbench.counter(p), 0);
    QCOMPARE(workbench.skipCount(), 0);
    // Loading replaces the selection at once but the period only at the next tick, which goes from
    // 8 to 96 / 8 = 12 and leaves flag 8 armed.
    QCOMPARE(workbench.keyPeriod(), 8);
    workbench.tick();
    QCOMPARE(workbench.keyPeriod(), 12);
    QVERIFY(workbench.periodFlag(8));
    QVERIFY(workbench.periodFlag(12));
}

void WorkbenchTest::recordHoldsCurrentMessage()
{
    Workbench workbench;
    workbench.load({"cipher", "128 Bit Encryption", 2});
    // An edit changes the message that record() returns, but not the text kept as loaded.
    workbench.editMessage("edited");
    QCOMPARE(workbench.record(), (WorkbenchRecord{"edited", "128 Bit Encryption", 2}));
    QCOMPARE(workbench.loadedMessage(), QByteArray("cipher"));
}

QTEST_GUILESS_MAIN(WorkbenchTest)
#include "tst_Workbench.moc"
