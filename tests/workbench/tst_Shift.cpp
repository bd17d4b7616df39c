// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "Workbench.h"

#include <QTest>

// The shift commands on the model: which slots and counters one click moves
// under the armed period flags, and what a click refuses or skips.
class ShiftTest : public QObject {
    Q_OBJECT

private slots:
    void clickMovesItsChain_data();
    void clickMovesItsChain();
    void positionsFrom33MoveOnlyThemselves();
    void refusesWholeClickAtCodeLimits_data();
    void refusesWholeClickAtCodeLimits();
    void skipsEmptySlotsAndTheirCounters();
    void slotWithSeveralCharactersBecomesOne();
};

namespace {

// Both ends are included when the step hits them: range(3, 57, 6) gives 3, 9 and so on up to 57.
// The step must be positive, or the loop would not end.
QList<int> range(int first, int last, int step = 1)
{
    QList<int> values;
    for (int v = first; v <= last; v += step)
        values << v;
    return values;
}

// Codes 48 to 117, all distinct, far from both ends of the code range.
QByteArray fixtureMessage()
{
    QByteArray message;
    for (int k = 0; k < 70; ++k)
        message += char('0' + k);
    return message;
}

// The selection is given in bits, eight to a period, so period 31 is armed through "248 Bit
// Encryption". It has to be set before the tick that arms it, and flags armed earlier stay armed.
void arm(Workbench& workbench, const QList<int>& periods)
{
    for (int period : periods) {
        workbench.setBitSelection(QByteArray::number(8 * period) + " Bit Encryption");
        workbench.tick();
    }
}

Workbench loadedWorkbench(const QByteArray& message, const QList<int>& armed = {})
{
    Workbench workbench;
    workbench.load({message, "<<Select Encryption in Bits>>", 0});
    arm(workbench, armed);
    return workbench;
}

}

// The rows spell out one rule: the smallest armed period not below the clicked position acts, and
// the click moves that position and its repeats up to slot 64. With 8 and 16 armed, position 9
// passes over 8 and takes 16, which gives 9, 25, 41 and 57. With no such period the clicked slot
// moves alone. Counters end at 57, so a moved slot beyond that, such as 63, changes no counter.
void ShiftTest::clickMovesItsChain_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("armed");
    QTest::addColumn<QList<int>>("shiftedSlots");
    QTest::addColumn<QList<int>>("changedCounters");

    QTest::newRow("#1 Plus, none armed") << 1 << +1 << QList<int>{} << QList<int>{1} << QList<int>{1};
    QTest::newRow("#1 Plus, 1 armed") << 1 << +1 << QList<int>{1} << range(1, 64) << range(1, 57);
    QTest::newRow("#1 Minus, 31 armed") << 1 << -1 << QList<int>{31} << QList<int>{1, 32, 63} << QList<int>{1, 32};
    QTest::newRow("#3 Minus, 6 armed") << 3 << -1 << QList<int>{6} << range(3, 63, 6) << range(3, 57, 6);
    QTest::newRow("#8 Plus, 25 armed") << 8 << +1 << QList<int>{25} << QList<int>{8, 33, 58} << QList<int>{8, 33};
    QTest::newRow("#9 Plus, 8 and 16 armed: 8 lies below 9")
        << 9 << +1 << QList<int>{8, 16} << QList<int>{9, 25, 41, 57} << QList<int>{9, 25, 41, 57};
    QTest::newRow("#10 Plus, 3 armed") << 10 << +1 << QList<int>{3} << QList<int>{10} << QList<int>{10};
    QTest::newRow("#20 Minus, 50 armed: no repeat within 64")
        << 20 << -1 << QList<int>{50} << QList<int>{20} << QList<int>{20};
    QTest::newRow("#31 Plus, 33 armed") << 31 << +1 << QList<int>{33} << QList<int>{31, 64} << QList<int>{31};
    QTest::newRow("#32 Minus, 32 armed") << 32 << -1 << QList<int>{32} << QList<int>{32, 64} << QList<int>{32};
    QTest::newRow("#40 Plus, many armed") << 40 << +1 << QList<int>{1, 8, 40, 57} << QList<int>{40} << QList<int>{40};
    QTest::newRow("#5 Plus, 56 and 57 armed: the smaller acts")
        << 5 << +1 << QList<int>{57, 56} << QList<int>{5, 61} << QList<int>{5};
    QTest::newRow("#8 Plus, 8 and 16 armed") << 8 << +1 << QList<int>{16, 8} << range(8, 64, 8) << range(8, 56, 8);
    QTest::newRow("#16 Minus, 8 and 16 armed") << 16 << -1 << QList<int>{8, 16} << QList<int>{16, 32, 48, 64}
                                               << QList<int>{16, 32, 48};
    QTest::newRow("#17 Plus, 8 and 16 armed: both lie below 17")
        << 17 << +1 << QList<int>{8, 16} << QList<int>{17} << QList<int>{17};
    QTest::newRow("#57 Minus, 57 armed") << 57 << -1 << QList<int>{57} << QList<int>{57} << QList<int>{57};
}

void ShiftTest::clickMovesItsChain()
{
    QFETCH(int, position);
    QFETCH(int, direction);
    QFETCH(QList<int>, armed);
    QFETCH(QList<int>, shiftedSlots);
    QFETCH(QList<int>, changedCounters);

    const QByteArray message = fixtureMessage();
    Workbench workbench = loadedWorkbench(message, armed);
    // An empty string means that the click went through with nothing to report; refusals and
    // skipped slots come back as a note.
    QCOMPARE(workbench.shift(position, direction), QString());

    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot) {
        const int moved = shiftedSlots.contains(slot) ? direction : 0;
        QCOMPARE(workbench.slotText(slot), QByteArray(1, char(message[slot - 1] + moved)));
    }
    for (int counter = 1; counter <= DigitKey::kLongestPeriod; ++counter)
        QCOMPARE(workbench.counter(counter), changedCounters.contains(counter) ? direction : 0);
    // Shifting works on the slots and leaves the message itself alone, which is why the loops can
    // compare against its characters.
    QCOMPARE(workbench.message(), message);

    // The opposite click of the same position gives everything back.
    QCOMPARE(workbench.shift(position, -direction), QString());
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        QCOMPARE(workbench.slotText(slot), message.sliced(slot - 1, 1));
    for (int counter = 1; counter <= DigitKey::kLongestPeriod; ++counter)
        QCOMPARE(workbench.counter(counter), 0);
}

// With every period armed, the acting period for position 33 is 33 itself, and 33 + 33 = 66 lies
// past slot 64. Later positions overshoot further, so no click here has a repeat.
void ShiftTest::positionsFrom33MoveOnlyThemselves()
{
    const QByteArray message = fixtureMessage();
    Workbench workbench = loadedWorkbench(message, range(1, 57));
    for (int position = 33; position <= 57; ++position) {
        // Two clicks up and one down leave each position at +1, which also shows that clicks on
        // the same position add up.
        workbench.shift(position, +1);
        workbench.shift(position, +1);
        workbench.shift(position, -1);
    }
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot) {
        const int moved = slot >= 33 && slot <= 57 ? 1 : 0;
        QCOMPARE(workbench.slotText(slot), QByteArray(1, char(message[slot - 1] + moved)));
    }
    for (int counter = 1; counter <= DigitKey::kLongestPeriod; ++counter)
        QCOMPARE(workbench.counter(counter), counter >= 33 ? 1 : 0);
}

// Period 4 is armed in the test, so a click on 1 reaches 1, 5, 9 and so on to 61. All three limit
// slots lie in that chain. Slot 61 has no counter, yet it must still stop the click.
void ShiftTest::refusesWholeClickAtCodeLimits_data()
{
    QTest::addColumn<int>("limitSlot");
    QTest::addColumn<char>("limitCode");
    QTest::addColumn<int>("direction");
    QTest::newRow("Plus on code 255 in the clicked slot") << 1 << char(255) << +1;
    QTest::newRow("Plus on code 255 in a repeat") << 61 << char(255) << +1;
    QTest::newRow("Minus on code 0 in a repeat") << 33 << char(0) << -1;
}

void ShiftTest::refusesWholeClickAtCodeLimits()
{
    QFETCH(int, limitSlot);
    QFETCH(char, limitCode);
    QFETCH(int, direction);

    QByteArray message = fixtureMessage();
    message[limitSlot - 1] = limitCode;
    Workbench workbench = loadedWorkbench(message, {4});
    // This moves slots 2, 6 and so on to 62, none of them a limit slot, so the click goes through.
    workbench.shift(2, +1); // a counter that must keep its value

    const QString note = workbench.shift(1, direction);
    QVERIFY(note.contains(QStringLiteral("Slot %1").arg(limitSlot)));
    QVERIFY(note.contains(QStringLiteral("nothing")));
    // Only the earlier click on position 2 may show, in slots whose number leaves 2 when divided
    // by 4. A refusal that came after some slots had already moved would fail here.
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot) {
        const int moved = slot % 4 == 2 ? 1 : 0;
        QCOMPARE(workbench.slotText(slot), QByteArray(1, char(message[slot - 1] + moved)));
    }
    for (int counter = 1; counter <= DigitKey::kLongestPeriod; ++counter)
        QCOMPARE(workbench.counter(counter), counter % 4 == 2 ? 1 : 0);

    // The opposite direction is still allowed.
    QCOMPARE(workbench.shift(1, -direction), QString());
    // The accepted click starts from a counter of 0, so the refused one before it must not have
    // been counted.
    QCOMPARE(workbench.counter(1), -direction);
}

void ShiftTest::skipsEmptySlotsAndTheirCounters()
{
    // A ten-character message leaves slots 11 to 64 empty.
    Workbench workbench = loadedWorkbench("ABCDEFGHIJ", {1, 2});
    // Periods 1 and 2 are both armed and the smaller acts, so all ten filled slots go down by one
    // and 'J' becomes 'I'.
    QCOMPARE(workbench.shift(1, -1), QString());
    QCOMPARE(workbench.slotText(10), QByteArray("I"));
    QCOMPARE(workbench.counter(10), -1);
    for (int slot = 11; slot <= Workbench::kSlotCount; ++slot)
        QVERIFY(workbench.slotText(slot).isEmpty());
    for (int counter = 11; counter <= DigitKey::kLongestPeriod; ++counter)
        QCOMPARE(workbench.counter(counter), 0);

    // An empty clicked slot: its counter stays, its repeats under 2 still move.
    workbench.editSlot(2, QByteArray());
    // An empty slot does not refuse the click as a code limit does: the note names it while the
    // repeats still move. Slot 4 went from 'D' to 'C' before and now returns to 'D', with its
    // counter back at 0. Slot 3 is outside the chain and keeps 'B' and -1.
    const QString note = workbench.shift(2, +1);
    QVERIFY(note.contains(QStringLiteral("Slot 2 is empty")));
    QVERIFY(workbench.slotText(2).isEmpty());
    QCOMPARE(workbench.counter(2), -1);
    QCOMPARE(workbench.slotText(4), QByteArray("D"));
    QCOMPARE(workbench.counter(4), 0);
    QCOMPARE(workbench.slotText(10), QByteArray("J"));
    QCOMPARE(workbench.counter(10), 0);
    QCOMPARE(workbench.slotText(3), QByteArray("B"));
    QCOMPARE(workbench.counter(3), -1);
    QCOMPARE(workbench.counter(12), 0);
}

// The shift works on the first character and drops the rest: "xyz" moved up by one becomes "y".
void ShiftTest::slotWithSeveralCharactersBecomesOne()
{
    Workbench workbench = loadedWorkbench("ABC");
    workbench.editSlot(2, "xyz");
    QCOMPARE(workbench.shift(2, +1), QString());
    QCOMPARE(workbench.slotText(2), QByteArray("y"));
    QCOMPARE(workbench.counter(2), 1);
}

QTEST_GUILESS_MAIN(ShiftTest)
#include "tst_Shift.moc"
