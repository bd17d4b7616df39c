// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "Workbench.h"

#include <QTest>

// Apply Digits and Decipher, Start Over, Skip Set and Reverse on the model.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data runs first and fills a table, then the
    // test of the same name runs once for each row.
    void applyShiftsByCountersOfKeyPositions_data();
    void applyShiftsByCountersOfKeyPositions();
    void applyRunsOnceUntilStartOverOrLoad();
    void applyRefusesAndChangesNothing_data();
    void applyRefusesAndChangesNothing();
    void startOverBringsBackLoadedState();
    void startOverBeforeAnyLoadEmptiesEverything();
    void skipSetStepsThroughLoadedMessage_data();
    void skipSetStepsThroughLoadedMessage();
    void reverseTurnsMessageAndKeepsCounters_data();
    void reverseTurnsMessageAndKeepsCounters();
};

namespace {

// The selection takes effect at the tick, which also arms the flag of the new period. Call this
// after setCounters, whose clicks need every flag down.
void selectPeriod(Workbench& workbench, const QByteArray& selection)
{
    workbench.setBitSelection(selection);
    workbench.tick();
}

// Counters set by clicks on positions with no flag armed, so each click
// moves only its own slot and counter.
void setCounters(Workbench& workbench, const QList<int>& counters)
{
    for (int position = 1; position <= counters.size(); ++position) {
        const int steps = counters[position - 1];
        // The steps add to what the counter already holds, so the check below passes only when it
        // started from 0. A count of 0 makes no click.
        for (int i = 0; i < std::abs(steps); ++i)
            workbench.shift(position, steps > 0 ? +1 : -1);
        // A failing comparison normally returns from this helper alone: the test is marked as
        // failed, but its remaining lines still run.
        QCOMPARE(workbench.counter(position), steps);
    }
}

// The placeholder selection stands for key period 0, which Apply refuses, so a test that needs a
// period calls selectPeriod afterwards.
Workbench loaded(const QByteArray& message, qint16 transpositionCount = 0)
{
    Workbench workbench;
    workbench.load({message, "<<Select Encryption in Bits>>", transpositionCount});
    return workbench;
}

QByteArray lettersMessage(int length)
{
    QByteArray message;
    for (int i = 0; i < length; ++i)
        message += char('A' + i % 26);
    return message;
}

// The start counts from 1, as slots do: start 9 puts index 8 of the text in slot 1. Past the end
// of the text mid() gives an empty array, so slots without a character must be empty.
void verifySlotsShow(const Workbench& workbench, const QByteArray& text, qsizetype start)
{
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        QCOMPARE(workbench.slotText(slot), text.mid(start - 1 + slot - 1, 1));
}

// Checks all 57 positions, not just those of the current period, so a value left above the period
// is noticed too.
void verifyCountersAllZero(const Workbench& workbench)
{
    for (int position = 1; position <= DigitKey::kLongestPeriod; ++position)
        QCOMPARE(workbench.counter(position), 0);
}

}

void CommandsTest::applyShiftsByCountersOfKeyPositions_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QList<int>>("counters");
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QByteArray>("applied");
    // The counters repeat every 3 characters: A+1, B+0, C+2, then D+1, E+0, F+2 gives B, B, E, E,
    // E, H.
    QTest::newRow("period 3: ABCDEF to BBEEEH")
        << QByteArray("ABCDEF") << QList<int>{1, 0, 2} << QByteArray("24 Bit Encryption") << QByteArray("BBEEEH");
    // With period 3 the fourth character goes back to counter 1, so the two fives are never read
    // and the result is that of the row above.
    QTest::newRow("counters above the period take no part")
        << QByteArray("ABCDEF") << QList<int>{1, 0, 2, 5, 5} << QByteArray("24 Bit Encryption") << QByteArray("BBEEEH");
    QTest::newRow("negative counters lower")
        << QByteArray("bcbc") << QList<int>{-1, -2} << QByteArray("16 Bit Encryption") << QByteArray("aaaa");
    QTest::newRow("every counter 0 keeps the text")
        << QByteArray("ABCDEF") << QList<int>{} << QByteArray("128 Bit Encryption") << QByteArray("ABCDEF");
    // CR and LF are shifted like letters and use up a key position each: 0x0D becomes 0x0E and
    // 0x0A becomes 0x0B. The literal is split because C is a hex digit and would otherwise be read
    // as part of the escape.
    QTest::newRow("line breaks take part")
        << QByteArray("A\r\nB") << QList<int>{1} << QByteArray("8 Bit Encryption") << QByteArray("B\x0E\x0B" "C");
    // An empty message is no reason to refuse: Apply gives no note and still counts as having run.
    QTest::newRow("empty message") << QByteArray() << QList<int>{} << QByteArray("456 Bit Encryption") << QByteArray();
    // Only counter 57 is set, so only character 57 (index 56, an E) rises, to F. Character 58 is
    // there to show that the key starts again at counter 1, which is 0.
    QList<int> onlyLast(57, 0);
    onlyLast.last() = 1;
    QByteArray lastRaised = lettersMessage(58);
    lastRaised[56] = char(lastRaised[56] + 1);
    QTest::newRow("period 57 uses counter 57")
        << lettersMessage(58) << onlyLast << QByteArray("456 Bit Encryption") << lastRaised;
}

void CommandsTest::applyShiftsByCountersOfKeyPositions()
{
    QFETCH(QByteArray, message);
    QFETCH(QList<int>, counters);
    QFETCH(QByteArray, selection);
    QFETCH(QByteArray, applied);

    Workbench workbench = loaded(message);
    setCounters(workbench, counters);
    selectPeriod(workbench, selection);
    // The slots already show the clicks made by setCounters. They are recorded here so that the
    // check after Apply can tell that it changes the message and leaves the slots alone.
    QList<QByteArray> slotsBefore;
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        slotsBefore << workbench.slotText(slot);

    // An empty note means that Apply ran; a refusal returns its reason instead.
    QCOMPARE(workbench.apply(), QString());
    QCOMPARE(workbench.message(), applied);
    QVERIFY(workbench.applied());
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        QCOMPARE(workbench.slotText(slot), slotsBefore[slot - 1]);
    for (int position = 1; position <= counters.size(); ++position)
        QCOMPARE(workbench.counter(position), counters[position - 1]);
    // The loaded text has to outlive Apply, since Start Over and Skip Set read from it.
    QCOMPARE(workbench.loadedMessage(), message);
}

void CommandsTest::applyRunsOnceUntilStartOverOrLoad()
{
    Workbench workbench = loaded("ABCDEF");
    selectPeriod(workbench, "24 Bit Encryption");
    // With every counter at 0 the text stays as it is, yet this still counts as the one permitted
    // run, so the next call is refused although a counter has moved by then.
    QCOMPARE(workbench.apply(), QString());
    QCOMPARE(workbench.message(), QByteArray("ABCDEF"));

    workbench.shift(1, +1);
    const QString note = workbench.apply();
    QVERIFY(note.contains(QStringLiteral("already")));
    QCOMPARE(workbench.message(), QByteArray("ABCDEF"));

    workbench.startOver();
    QVERIFY(!workbench.applied());
    workbench.shift(1, +1);
    QCOMPARE(workbench.apply(), QString());
    // A and D rise by 1 only. Had Start Over kept the click made before it, counter 1 would be 2
    // and they would become C and F.
    QCOMPARE(workbench.message(), QByteArray("BBCEEF"));

    workbench.load({"abc", "24 Bit Encryption", 0});
    QVERIFY(!workbench.applied());
    workbench.shift(2, -1);
    QCOMPARE(workbench.apply(), QString());
    // Only b is lowered. The a stays, so Load has set counter 1 back to 0.
    QCOMPARE(workbench.message(), QByteArray("aac"));

    // Load's dialog clears the flag even when the user cancels it.
    workbench.clearApplied();
    workbench.shift(1, +1);
    QCOMPARE(workbench.apply(), QString());
    // Apply works on the current text, here "aac", with the counters as they stand: +1 turns the
    // first a into b, and the -1 still in counter 2 lowers the second a to the character before
    // it, code 0x60.
    QCOMPARE(workbench.message(), QByteArray("b`c"));
}

void CommandsTest::applyRefusesAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QList<int>>("counters");
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no bit strength selected") << QByteArray("ABC") << QList<int>{1}
                                              << QByteArray("<<Select Encryption in Bits>>")
                                              << QStringLiteral("key period is 0");
    // The period is the number of bits divided by 8: 1000 / 8 = 125, above the longest period of
    // 57.
    QTest::newRow("typed 1000 bits gives period 125")
        << QByteArray("ABC") << QList<int>{1} << QByteArray("1000") << QStringLiteral("key period is 125");
    // The A alone could become B, but 255 + 1 does not fit in a byte. One such character refuses
    // the whole message, and the note counts characters from 1.
    QTest::newRow("code above 255") << QByteArray("A\xFF") << QList<int>{1} << QByteArray("8 Bit Encryption")
                                    << QStringLiteral("Character 2 would get a code outside 0 to 255");
    // The first three characters could be lowered by 2; the last would get 1 - 2 = -1. The text
    // must come back whole, with none of the three changed.
    QTest::newRow("code below 0") << QByteArray("bcd\x01") << QList<int>{-2} << QByteArray("8 Bit Encryption")
                                  << QStringLiteral("Character 4 would get a code outside 0 to 255");
}

void CommandsTest::applyRefusesAndChangesNothing()
{
    QFETCH(QByteArray, message);
    QFETCH(QList<int>, counters);
    QFETCH(QByteArray, selection);
    QFETCH(QString, reason);

    Workbench workbench = loaded(message);
    setCounters(workbench, counters);
    selectPeriod(workbench, selection);
    const QString note = workbench.apply();
    QVERIFY2(note.contains(reason), qPrintable(note));
    QVERIFY(note.contains(QStringLiteral("nothing was changed")));
    QCOMPARE(workbench.message(), message);
    // A refusal does not use up the single run, so Apply can be tried again once the cause is
    // gone.
    QVERIFY(!workbench.applied());
}

void CommandsTest::startOverBringsBackLoadedState()
{
    // 100 letters are more than the slots hold, so the message and the slots have to be restored
    // separately.
    const QByteArray message = lettersMessage(100);
    Workbench workbench = loaded(message, 5);
    selectPeriod(workbench, "64 Bit Encryption");
    workbench.shift(1, +1);
    workbench.shift(3, -1);
    QCOMPARE(workbench.apply(), QString());
    workbench.skipSet();
    workbench.reverse();
    QCOMPARE(workbench.transpositionCode(), QString());
    workbench.editMessage("typed over");
    // These two checks make sure that the counts have really moved, 0 to 1 and 5 to 6; otherwise
    // the zeros expected after Start Over would prove little.
    QCOMPARE(workbench.skipCount(), 1);
    QCOMPARE(workbench.transpositionCount(), qint16(6));

    workbench.startOver();
    QCOMPARE(workbench.message(), message);
    verifySlotsShow(workbench, message, 1);
    verifyCountersAllZero(workbench);
    QCOMPARE(workbench.skipCount(), 0);
    // The file carried 5, yet Start Over counts from 0.
    QCOMPARE(workbench.transpositionCount(), qint16(0));
    QVERIFY(!workbench.applied());
    // The choice of key is not part of what Start Over resets: period, flag and selection stay, so
    // no new tick is needed.
    QCOMPARE(workbench.keyPeriod(), 8);
    QVERIFY(workbench.periodFlag(8));
    QCOMPARE(workbench.bitSelection(), QByteArray("64 Bit Encryption"));
}

void CommandsTest::startOverBeforeAnyLoadEmptiesEverything()
{
    Workbench workbench;
    workbench.editMessage("typed");
    workbench.editSlot(5, "x");
    // Nothing was loaded, so the state to go back to is an empty message with empty slots, and
    // both typed texts are dropped.
    workbench.startOver();
    QCOMPARE(workbench.message(), QByteArray());
    verifySlotsShow(workbench, QByteArray(), 1);
    QVERIFY(workbench.transpositionShown());
    QCOMPARE(workbench.transpositionCount(), qint16(0));
}

void CommandsTest::skipSetStepsThroughLoadedMessage_data()
{
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QList<qsizetype>>("windowStarts");
    // After n skips the window starts at n * period + 1: 8 + 1 = 9, then 16 + 1 = 17.
    QTest::newRow("period 8: 9 to 72, then 17 to 80") << QByteArray("64 Bit Encryption") << QList<qsizetype>{9, 17};
    QTest::newRow("period 0: 1 to 64 every time")
        << QByteArray("<<Select Encryption in Bits>>") << QList<qsizetype>{1, 1};
    // The message has 200 characters. The window from 172 fills 29 slots and leaves the rest
    // empty; the one from 229 has nothing to show.
    QTest::newRow("period 57: windows beyond the end are empty")
        << QByteArray("456 Bit Encryption") << QList<qsizetype>{58, 115, 172, 229};
}

void CommandsTest::skipSetStepsThroughLoadedMessage()
{
    QFETCH(QByteArray, selection);
    QFETCH(QList<qsizetype>, windowStarts);

    // The codes run from 32 to 231 without a repeat, so a window that is off by even one place
    // cannot match.
    QByteArray message;
    for (int i = 0; i < 200; ++i)
        message += char(32 + i);
    Workbench workbench = loaded(message);
    selectPeriod(workbench, selection);
    // Skip Set reads the loaded message, whatever the current one holds.
    workbench.reverse();
    const QByteArray current = workbench.message();

    for (int step = 0; step < windowStarts.size(); ++step) {
        // Gives each round a counter and a slot to reset; without it the check for zeros would
        // hold even if Skip Set left the counters alone.
        workbench.shift(2, +1);
        workbench.skipSet();
        QCOMPARE(workbench.skipCount(), step + 1);
        verifySlotsShow(workbench, message, windowStarts[step]);
        verifyCountersAllZero(workbench);
    }
    QCOMPARE(workbench.message(), current);
    QCOMPARE(workbench.transpositionCount(), qint16(0));

    // Load keeps the skip count, so the next Skip Set counts on.
    workbench.load({message, selection, 0});
    workbench.skipSet();
    QCOMPARE(workbench.skipCount(), windowStarts.size() + 1);
}

void CommandsTest::reverseTurnsMessageAndKeepsCounters_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("reversed");
    QTest::newRow("letters") << QByteArray("ABCDEF") << QByteArray("FEDCBA");
    // The bytes are turned one by one; a CR LF pair is not kept together.
    QTest::newRow("line break comes out as LF CR") << QByteArray("a\r\nb") << QByteArray("b\n\ra");
    QTest::newRow("one character") << QByteArray("x") << QByteArray("x");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // 71 characters, more than the slots show, so the part of the message beyond the slots must be
    // turned as well.
    QTest::newRow("longer than the slots") << lettersMessage(70) + "!" << "!" + [] {
        QByteArray r = lettersMessage(70);
        std::reverse(r.begin(), r.end());
        return r;
    }();
}

void CommandsTest::reverseTurnsMessageAndKeepsCounters()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, reversed);

    Workbench workbench = loaded(message);
    selectPeriod(workbench, "16 Bit Encryption");
    workbench.skipSet();
    workbench.editSlot(2, "m");
    // Must follow skipSet, which sets the counters to 0. The slots changed here and by editSlot do
    // not matter later, as Reverse fills them anew from the start of the turned message.
    setCounters(workbench, {0, -1});

    workbench.reverse();
    QCOMPARE(workbench.message(), reversed);
    verifySlotsShow(workbench, reversed, 1);
    QCOMPARE(workbench.counter(2), -1);
    QCOMPARE(workbench.skipCount(), 1);
    QCOMPARE(workbench.loadedMessage(), message);

    // The second turn gives back the first text because Reverse takes the current message; reading
    // the loaded one would give the reversed text again.
    workbench.reverse();
    QCOMPARE(workbench.message(), message);
    QCOMPARE(workbench.counter(2), -1);
}

// The model needs no window, so a main function without a GUI application is enough.
QTEST_GUILESS_MAIN(CommandsTest)
#include "tst_Commands.moc"
