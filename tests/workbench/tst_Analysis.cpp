// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DigitKey.h"
#include "EnglishPassage.h"
#include "KeyAnalysis.h"
#include "PeriodFinder.h"
#include "ShiftSuggester.h"
#include "Transposition.h"
#include "Workbench.h"

#include <QTest>

#include <algorithm>

// The Analysis menu on the model: choosing a period is picking its list
// entry, and Suggest Shifts is the clicks a user would make.
class AnalysisTest : public QObject {
    Q_OBJECT

private slots:
    void choosingPeriodPicksItsListEntry_data();
    void choosingPeriodPicksItsListEntry();
    void suggestedShiftsAreClicksFromCurrentCounters_data();
    void suggestedShiftsAreClicksFromCurrentCounters();
    void usedPeriodIsTheOnlyArmedOne_data();
    void usedPeriodIsTheOnlyArmedOne();
    void suggestShiftsRefusesWithoutPeriodOrMessage_data();
    void suggestShiftsRefusesWithoutPeriodOrMessage();
    void positionsWithoutCharactersKeepTheirCounters_data();
    void positionsWithoutCharactersKeepTheirCounters();
    void positionsHiddenBySkipSetAreNotLeftBehind();
    void movingCountersIsAllOrNothing_data();
    void movingCountersIsAllOrNothing();
    void movingCountersReachesWhatClicksReach_data();
    void movingCountersReachesWhatClicksReach();
    void adviceNamesBestPeriodAndDecodeClicks_data();
    void adviceNamesBestPeriodAndDecodeClicks();
    void transposedCiphertextIsBrokenAsAdvised();
};

namespace {

using CounterClicks = QList<std::pair<int, int>>;

Workbench loadedWorkbench(const QByteArray& message, const QList<int>& armed)
{
    Workbench workbench;
    workbench.load({message, Workbench::selectionPrompt(), 0});
    for (int period : armed) {
        workbench.choosePeriod(period);
        workbench.tick();
    }
    return workbench;
}

// Clicks Plus or Minus of a position until its counter reads the target.
void clickTo(Workbench& workbench, int position, int target)
{
    while (workbench.counter(position) != target)
        QCOMPARE(workbench.shift(position, target > workbench.counter(position) ? +1 : -1), QString());
}

void compareSlotsAndCounters(const Workbench& actual, const Workbench& expected)
{
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        QCOMPARE(actual.slotText(slot), expected.slotText(slot));
    for (int position = 1; position <= DigitKey::kLongestPeriod; ++position)
        QCOMPARE(actual.counter(position), expected.counter(position));
}

}

void AnalysisTest::choosingPeriodPicksItsListEntry_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QByteArray>("selection");
    QTest::newRow("1") << 1 << QByteArray("8 Bit Encryption");
    QTest::newRow("16") << 16 << QByteArray("128 Bit Encryption");
    QTest::newRow("57") << 57 << QByteArray("456 Bit Encryption");
}

void AnalysisTest::choosingPeriodPicksItsListEntry()
{
    QFETCH(int, period);
    QFETCH(QByteArray, selection);
    Workbench workbench;
    QCOMPARE(workbench.choosePeriod(period), QString());
    QCOMPARE(workbench.bitSelection(), selection);
    QVERIFY(Workbench::bitListEntries().contains(QString::fromLatin1(selection)));
    // The timer takes it from there, as after picking the entry.
    QCOMPARE(workbench.keyPeriod(), 0);
    workbench.tick();
    QCOMPARE(workbench.keyPeriod(), period);
    QVERIFY(workbench.periodFlag(period));

    // A period without an entry changes nothing.
    for (int missing : {0, 58, -16}) {
        QVERIFY(!workbench.choosePeriod(missing).isEmpty());
        QCOMPARE(workbench.bitSelection(), selection);
    }
}

void AnalysisTest::suggestedShiftsAreClicksFromCurrentCounters_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QList<int>>("armed");
    QTest::addColumn<QList<int>>("earlierCounters");
    // How the note names the armed periods whose flags make slots show other
    // shifts than the key's; empty for no note.
    QTest::addColumn<QString>("actingBesides");
    const QByteArray key16 = "3129842765112398";
    const QByteArray key40 = "9182736450918273645091827364509182736450";
    const QByteArray key57 = "314159265358979323846264338327950288419716939937510582097";
    QTest::newRow("period 16 from zero") << key16 << QList<int>{16} << QList<int>{} << QString();
    QTest::newRow("period 16 after clicks up and down")
        << key16 << QList<int>{16} << QList<int>{4, -9, 0, -3, 12} << QString();
    QTest::newRow("period 16 with flag 8 still armed: 1 to 8 act under 8, which 16 repeats")
        << key16 << QList<int>{8, 16} << QList<int>{-1, 2} << QString();
    QTest::newRow("period 16 with flags 3, 8 and 40 armed: 40 comes after 16")
        << key16 << QList<int>{40, 3, 8, 16} << QList<int>{} << "the flags of periods 3 and 8 are armed too";
    QTest::newRow("period 7 with zeros in the key") << QByteArray("5030271") << QList<int>{7} << QList<int>{}
                                                    << QString();
    QTest::newRow("period 40, repeats beyond 57") << key40 << QList<int>{40} << QList<int>{0, 0, 5} << QString();
    QTest::newRow("period 40 with flag 20 armed: 1 to 20 repeat under 20, which 40 repeats")
        << key40 << QList<int>{20, 40} << QList<int>{} << QString();
    QTest::newRow("period 57 with flag 30 armed: 30 repeats, where under 57 it would not")
        << key57 << QList<int>{30, 57} << QList<int>{} << "the flag of period 30 is armed too";
}

void AnalysisTest::suggestedShiftsAreClicksFromCurrentCounters()
{
    QFETCH(QByteArray, key);
    QFETCH(QList<int>, armed);
    QFETCH(QList<int>, earlierCounters);
    QFETCH(QString, actingBesides);
    const QByteArray plain = englishPassage();
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    const int period = int(key.size());

    Workbench suggested = loadedWorkbench(cipher, armed);
    for (int position = 1; position <= earlierCounters.size(); ++position)
        clickTo(suggested, position, earlierCounters[position - 1]);
    Workbench clicked = suggested;

    const QString note = KeyAnalysis::suggestShifts(suggested);
    if (actingBesides.isEmpty())
        QCOMPARE(note, QString());
    else
        QVERIFY2(note.contains(actingBesides), qPrintable(note));
    for (int position = 1; position <= period; ++position)
        QCOMPARE(suggested.counter(position), -DigitKey::shiftValue(key[position - 1]));
    // The same as clicking each position in turn from where it stood.
    for (int position = 1; position <= period; ++position)
        clickTo(clicked, position, -DigitKey::shiftValue(key[position - 1]));
    compareSlotsAndCounters(suggested, clicked);
    // Nothing reaches the message before Apply.
    QCOMPARE(suggested.message(), cipher);
    QVERIFY(!suggested.applied());

    QCOMPARE(suggested.apply(), QString());
    QCOMPARE(suggested.message(), plain);
}

void AnalysisTest::usedPeriodIsTheOnlyArmedOne_data()
{
    QTest::addColumn<bool>("usePlace");
    QTest::addColumn<int>("skips");
    QTest::newRow("Use This Period") << false << 0;
    QTest::newRow("Use This Period after Skip Set") << false << 2;
    QTest::newRow("Use This Place") << true << 0;
    QTest::newRow("Use This Place after Skip Set") << true << 2;
}

// Flags armed by earlier work (the key periods 1 and 16 of the message
// before) would make slots repeat other shifts than the key's: using a
// period leaves its flag the only one armed, and changes nothing else.
void AnalysisTest::usedPeriodIsTheOnlyArmedOne()
{
    QFETCH(bool, usePlace);
    QFETCH(int, skips);
    const QByteArray key = "314159265358";
    const QByteArray plain = englishPassage();
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    Workbench workbench = loadedWorkbench(cipher, {1, 16});
    for (int skip = 0; skip < skips; ++skip)
        workbench.skipSet();
    QCOMPARE(workbench.transpositionCode(), QString());
    QCOMPARE(workbench.transpositionDecode(), QString());
    const Workbench before = workbench;

    const CribPlace place{0, int(key.size()), DigitKey::shiftValues(key), 0};
    const QString note = usePlace ? KeyAnalysis::usePlace(workbench, place) : KeyAnalysis::usePeriod(workbench, 12);
    QCOMPARE(note, QString());
    for (int period = 1; period <= DigitKey::kLongestPeriod; ++period)
        QCOMPARE(workbench.periodFlag(period), period == 12);
    QCOMPARE(workbench.keyPeriod(), 12);
    QCOMPARE(workbench.bitSelection(), QByteArray("96 Bit Encryption"));
    QCOMPARE(workbench.skipCount(), before.skipCount());
    QCOMPARE(workbench.transpositionCount(), before.transpositionCount());
    QCOMPARE(workbench.message(), cipher);
    QVERIFY(!workbench.applied());
    QVERIFY(KeyAnalysis::periodsArmedBesides(workbench, 12).isEmpty());
    if (!usePlace) {
        compareSlotsAndCounters(workbench, before);
        return;
    }
    for (int position = 1; position <= key.size(); ++position)
        QCOMPARE(workbench.counter(position), -DigitKey::shiftValue(key[position - 1]));
    // Each slot lowered by its own key position's digit alone.
    if (skips == 0) {
        for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
            QCOMPARE(workbench.slotText(slot), plain.mid(slot - 1, 1));
    }
}

void AnalysisTest::suggestShiftsRefusesWithoutPeriodOrMessage_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QString>("why");
    const QByteArray cipher = DigitKey::encipher(englishPassage(), DigitKey::shiftValues("31415")).text;
    QTest::newRow("the prompt: period 0") << cipher << Workbench::selectionPrompt() << "key period is 0";
    QTest::newRow("7 bits: period 0") << cipher << QByteArray("7") << "key period is 0";
    QTest::newRow("464 bits: period 58") << cipher << QByteArray("464 Bit Encryption") << "key period is 58";
    QTest::newRow("empty message") << QByteArray() << QByteArray("40 Bit Encryption") << "needs a message";
}

void AnalysisTest::suggestShiftsRefusesWithoutPeriodOrMessage()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, selection);
    QFETCH(QString, why);
    Workbench workbench = loadedWorkbench(message, {});
    workbench.setBitSelection(selection);
    workbench.tick();
    if (!message.isEmpty())
        QCOMPARE(workbench.shift(1, -1), QString()); // a counter that must keep its value
    const Workbench before = workbench;

    const QString note = KeyAnalysis::suggestShifts(workbench);
    QVERIFY2(note.contains(why), qPrintable(note));
    QVERIFY(note.contains(QStringLiteral("nothing was changed")));
    compareSlotsAndCounters(workbench, before);
    QCOMPARE(workbench.message(), before.message());
}

void AnalysisTest::positionsWithoutCharactersKeepTheirCounters_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("period");
    // The searches name a digit for every key position, and a mirrored key
    // repeats its first half beyond the message.
    QTest::newRow("3 characters, period 16") << 3 << 16;
    QTest::newRow("10 characters, period 56") << 10 << 56;
    QTest::newRow("30 characters, period 57") << 30 << 57;
}

// A message shorter than the key period leaves key positions without a
// character: Suggest Shifts and Use This Place move the others and leave
// those where they stand, instead of refusing the whole key.
void AnalysisTest::positionsWithoutCharactersKeepTheirCounters()
{
    QFETCH(int, length);
    QFETCH(int, period);
    const QByteArray key = "314159265358979323846264338327950288419716939937510582097";
    const QByteArray plain = englishPassage().mid(7, length);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    Workbench suggested = loadedWorkbench(cipher, {period});
    Workbench placed = suggested;
    const QList<int> shifts = ShiftSuggester().suggest(cipher, period);
    const QList<CribPlace> places = KeyAnalysis::placeCrib(placed, plain.left(3));
    QVERIFY(!places.isEmpty());
    // Else the row would not ask for a counter beyond the message.
    const auto beyond = [length](const QList<int>& digits) {
        return std::any_of(digits.begin() + length, digits.end(), [](int digit) { return digit != 0; });
    };
    QVERIFY(beyond(shifts) || beyond(places.first().shifts));

    QCOMPARE(KeyAnalysis::suggestShifts(suggested), QString());
    QCOMPARE(KeyAnalysis::usePlace(placed, places.first()), QString());

    for (int position = 1; position <= period; ++position) {
        const bool shown = position <= length;
        QCOMPARE(suggested.counter(position), shown ? -shifts[position - 1] : 0);
        QCOMPARE(placed.counter(position), shown ? -places.first().shifts[position - 1] : 0);
    }
}

// Skip Set near the end of the message leaves slots empty whose key
// positions still have characters in the message; Apply would shift those by
// counters the key never set. So the whole key is refused, as a click there
// would be, rather than half of it set in silence.
void AnalysisTest::positionsHiddenBySkipSetAreNotLeftBehind()
{
    const QByteArray key = "3141592653589793";
    const QByteArray plain = englishPassage().left(100);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
    Workbench suggested = loadedWorkbench(cipher, {int(key.size())});
    for (int skip = 0; skip < 6; ++skip)
        suggested.skipSet();
    // The slots show characters 97 to 100: key positions 1 to 4.
    QCOMPARE(suggested.slotText(4), cipher.mid(99, 1));
    QVERIFY(suggested.slotText(5).isEmpty());
    Workbench placed = suggested;
    const QList<CribPlace> places = KeyAnalysis::placeCrib(placed, plain.left(14));
    QVERIFY(!places.isEmpty());
    QCOMPARE(places.first().shifts, DigitKey::shiftValues(key));
    const Workbench before = suggested;

    const QString why = QStringLiteral("Slot 5 is empty, so key position 5 cannot move to ");
    const QString suggestNote = KeyAnalysis::suggestShifts(suggested);
    QVERIFY2(suggestNote.startsWith(why), qPrintable(suggestNote));
    compareSlotsAndCounters(suggested, before);
    const QString placeNote = KeyAnalysis::usePlace(placed, places.first());
    QVERIFY2(placeNote.startsWith(why), qPrintable(placeNote));
    compareSlotsAndCounters(placed, before);
}

void AnalysisTest::movingCountersIsAllOrNothing_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QList<int>>("targets");
    QTest::addColumn<QString>("why");
    QTest::newRow("slot 3 would fall below code 0")
        << QByteArray("ab\x03" "defgh") << QList<int>{-5, 0, -4} << "Slot 3 would get a code outside 0 to 255";
    QTest::newRow("slot 4 would rise above 255")
        << QByteArray("abc\xfd" "efgh") << QList<int>{-1, -1, -1, 3} << "Slot 4 would get a code outside 0 to 255";
    QTest::newRow("key position 6 has no character") << QByteArray("abcde") << QList<int>{-1, -2, -3, -4, -5, -1}
                                                  << "Slot 6 is empty";
}

void AnalysisTest::movingCountersIsAllOrNothing()
{
    QFETCH(QByteArray, message);
    QFETCH(QList<int>, targets);
    QFETCH(QString, why);
    Workbench workbench = loadedWorkbench(message, {});
    const Workbench before = workbench;
    const QString note = workbench.moveCounters(targets);
    QVERIFY2(note.contains(why), qPrintable(note));
    compareSlotsAndCounters(workbench, before);

    // Targets that the slots can reach, one up and one down, move as clicks do.
    QCOMPARE(workbench.moveCounters({+2, -1}), QString());
    QCOMPARE(workbench.counter(1), 2);
    QCOMPARE(workbench.counter(2), -1);
    QCOMPARE(workbench.slotText(1), QByteArray(1, char(message[0] + 2)));
    QCOMPARE(workbench.slotText(2), QByteArray(1, char(message[1] - 1)));
}

void AnalysisTest::movingCountersReachesWhatClicksReach_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QList<int>>("targets");
    // Clicks that reach the targets: each position in turn, clicked until
    // its counter reads the number beside it.
    QTest::addColumn<CounterClicks>("clicks");
    // Under period 4, still armed beneath 8, key position 1 drags slot 5
    // along; moved first all the way, slot 5 would pass code 0 or 255.
    QTest::newRow("repeat would fall below code 0 on the way")
        << QByteArray("ABCD\x03" "FGHIJKLMNOP") << QList<int>{-5, 0, 0, 0, -2}
        << CounterClicks{{5, 3}, {1, -5}};
    QTest::newRow("repeat would rise above 255 on the way")
        << QByteArray("ABCD\xfc" "FGHIJKLMNOP") << QList<int>{5, 0, 0, 0, 2}
        << CounterClicks{{5, -3}, {1, 5}};
}

void AnalysisTest::movingCountersReachesWhatClicksReach()
{
    QFETCH(QByteArray, message);
    QFETCH(QList<int>, targets);
    QFETCH(CounterClicks, clicks);
    Workbench moved = loadedWorkbench(message, {4, 8});
    Workbench clicked = moved;
    for (const auto& [position, target] : clicks)
        clickTo(clicked, position, target);
    for (int position = 1; position <= targets.size(); ++position)
        QCOMPARE(clicked.counter(position), targets[position - 1]);

    QCOMPARE(moved.moveCounters(targets), QString());
    compareSlotsAndCounters(moved, clicked);
}

void AnalysisTest::adviceNamesBestPeriodAndDecodeClicks_data()
{
    QTest::addColumn<QList<PeriodScore>>("ranking");
    QTest::addColumn<QString>("advice");
    QTest::newRow("no transposition")
        << QList<PeriodScore>{{16, 0, 3.5}, {32, 0, 3.4}}
        << "Key period 16 (128 Bit Encryption) fits the message best.";
    QTest::newRow("one riffle")
        << QList<PeriodScore>{{9, 1, 2.0}, {18, 0, 1.0}}
        << "Key period 9 (72 Bit Encryption) fits the message best. The message seems transposed after "
           "enciphering: click Transposition Decode once to undo that before Suggest Shifts.";
    QTest::newRow("three riffles") << QList<PeriodScore>{{5, 3, 2.0}}
                                   << "Key period 5 (40 Bit Encryption) fits the message best. The message seems "
                                      "transposed after enciphering: click Transposition Decode 3 times to undo "
                                      "that before Suggest Shifts.";
    QTest::newRow("empty message") << QList<PeriodScore>{}
                                   << "The message is empty, so there is no key period to find.";
}

void AnalysisTest::adviceNamesBestPeriodAndDecodeClicks()
{
    QFETCH(QList<PeriodScore>, ranking);
    QFETCH(QString, advice);
    QCOMPARE(KeyAnalysis::advice(ranking), advice);
}

// The user follows the advice: Transposition Decode as often as it says,
// the period it names, Suggest Shifts, Apply.
void AnalysisTest::transposedCiphertextIsBrokenAsAdvised()
{
    const QByteArray plain = englishPassage().left(1000);
    const QByteArray key("918273645");
    const QByteArray cipher =
        Transposition::code(Transposition::code(DigitKey::encipher(plain, DigitKey::shiftValues(key)).text));
    Workbench workbench = loadedWorkbench(cipher, {});

    const QList<PeriodScore> ranking = PeriodFinder().rank(workbench.message());
    QVERIFY(!ranking.isEmpty());
    QCOMPARE(ranking.first().period, 9);
    QCOMPARE(ranking.first().decodeSteps, 2);
    QVERIFY(KeyAnalysis::advice(ranking).contains(QStringLiteral("click Transposition Decode twice")));

    for (int step = 0; step < ranking.first().decodeSteps; ++step)
        QCOMPARE(workbench.transpositionDecode(), QString());
    QCOMPARE(workbench.choosePeriod(ranking.first().period), QString());
    workbench.tick();
    QCOMPARE(KeyAnalysis::suggestShifts(workbench), QString());
    QCOMPARE(workbench.apply(), QString());
    QCOMPARE(workbench.message(), plain);
}

QTEST_GUILESS_MAIN(AnalysisTest)
#include "tst_Analysis.moc"
