// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextChange.h"
#include "Workbench.h"
#include "WorkbenchDelta.h"
#include "WorkbenchSnapshot.h"
#include "WorkbenchState.h"

#include <QTest>
#include <functional>
#include <optional>
#include <random>

// What a step of the workbench's history keeps: the change of the message,
// joined over a run of typing, and the fields of one step put back without
// touching what changed since.
class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void changeTurnsTextBackAndForth_data();
    void changeTurnsTextBackAndForth();
    void wideChangeSharesTheTexts();
    void typingRunJoinsIntoOneChange_data();
    void typingRunJoinsIntoOneChange();
    void typingElsewhereDoesNotJoin();
    void typingBesideEqualBytesJoins_data();
    void typingBesideEqualBytesJoins();
    void undoKeepsWhatTheTimerArmed();
    void redoRepeatsTheRecordedEffect();
    void joinedStepsThatCancelAreEmpty();
    void everyFieldGoesBackAndForth_data();
    void everyFieldGoesBackAndForth();
    void everyFieldIsListed();
};

namespace {

QByteArray workbenchMessage()
{
    QByteArray message;
    for (int k = 0; k < 100; ++k)
        message += char('A' + k % 26);
    return message;
}

Workbench loadedWorkbench()
{
    Workbench workbench;
    workbench.load({workbenchMessage(), "<<Select Encryption in Bits>>", 0});
    return workbench;
}

// Carries out a command on the workbench and returns what it changed.
template <typename Command>
WorkbenchDelta step(Workbench& workbench, Command command)
{
    const WorkbenchSnapshot before = workbench.snapshot();
    command();
    return WorkbenchDelta::between(before, workbench.snapshot());
}

void undo(Workbench& workbench, const WorkbenchDelta& delta)
{
    WorkbenchSnapshot state = workbench.snapshot();
    delta.undo(state);
    workbench.restore(state);
}

void redo(Workbench& workbench, const WorkbenchDelta& delta)
{
    WorkbenchSnapshot state = workbench.snapshot();
    delta.redo(state);
    workbench.restore(state);
}

// Another value of a field, whatever its type.
void changeValue(QByteArray& text)
{
    text += '!';
}

void changeValue(bool& flag)
{
    flag = !flag;
}

template <typename Number>
    requires std::is_arithmetic_v<Number>
void changeValue(Number& number)
{
    ++number;
}

template <typename T, std::size_t N>
void changeValue(std::array<T, N>& table)
{
    changeValue(table[N - 1]);
}

using ListedFieldChange = std::function<void(WorkbenchState&)>;

QList<std::pair<const char*, ListedFieldChange>> listedFields()
{
    QList<std::pair<const char*, ListedFieldChange>> fields;
#define VEX_LISTED(type, name, kind) fields.append({#name, [](WorkbenchState& state) { changeValue(state.name); }});
    VEX_WORKBENCH_FIELDS(VEX_LISTED)
#undef VEX_LISTED
    return fields;
}

// Stands for a value of any type in a brace list, so that the most values a
// struct takes that way are the number of its members.
struct AnyValue {
    template <typename T>
    operator T() const;
};

template <typename Struct, typename... Values>
constexpr int memberCount()
{
    if constexpr (requires { Struct{Values{}..., AnyValue{}}; })
        return memberCount<Struct, Values..., AnyValue>();
    else
        return int(sizeof...(Values));
}

}

void HistoryTest::changeTurnsTextBackAndForth_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("one byte typed in the middle") << QByteArray("abcdef") << QByteArray("abcXdef");
    QTest::newRow("last byte deleted") << QByteArray("abcdef") << QByteArray("abcde");
    QTest::newRow("first byte replaced") << QByteArray("abcdef") << QByteArray("zbcdef");
    QTest::newRow("repeated bytes around the edit") << QByteArray("aaaa") << QByteArray("aaaaa");
    QTest::newRow("from empty") << QByteArray() << QByteArray("new text");
    QTest::newRow("to empty") << QByteArray("old text") << QByteArray();
    QTest::newRow("every byte changed") << QByteArray("abcdef") << QByteArray("fedcba");
    QTest::newRow("codes 0 and 255") << QByteArray("\x00\xFF\x00", 3) << QByteArray("\x00\x00\xFF\x00", 4);
}

void HistoryTest::changeTurnsTextBackAndForth()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const TextChange change = TextChange::between(before, after);
    QVERIFY(!change.isEmpty());
    QByteArray text = after;
    change.undo(text);
    QCOMPARE(text, before);
    change.redo(text);
    QCOMPARE(text, after);
    QVERIFY(TextChange::between(after, after).isEmpty());
}

// Apply and Reverse change the whole message; their step holds the texts
// before and after themselves, not a copy of either.
void HistoryTest::wideChangeSharesTheTexts()
{
    const QByteArray before = workbenchMessage();
    QByteArray after = before;
    std::reverse(after.begin(), after.end());
    const TextChange change = TextChange::between(before, after);
    QByteArray text = after;
    change.undo(text);
    QCOMPARE(text.constData(), before.constData());
    change.redo(text);
    QCOMPARE(text.constData(), after.constData());
}

void HistoryTest::typingRunJoinsIntoOneChange_data()
{
    QTest::addColumn<int>("seed");
    for (int seed : {1, 2, 3, 4, 5})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// A cursor types, deletes backwards and forwards and overwrites a selection
// around it; each keystroke's change joins the run it continues or starts a
// new one.
// Undoing the runs from the last turns the last text into the first, and
// redoing them turns it back.
void HistoryTest::typingRunJoinsIntoOneChange()
{
    QFETCH(int, seed);
    std::mt19937 random(seed);
    const auto below = [&](qsizetype limit) { return qsizetype(random() % quint32(limit)); };
    const QByteArray first = QByteArray("the quick brown fox jumps over the lazy dog").repeated(3);
    QByteArray text = first;
    qsizetype cursor = below(text.size());
    QList<TextChange> runs;
    for (int keystroke = 0; keystroke < 60; ++keystroke) {
        const QByteArray before = text;
        switch (below(4)) {
        case 0:
            text.insert(cursor++, char('a' + below(26)));
            break;
        case 1:
            if (cursor > 0)
                text.remove(--cursor, 1);
            break;
        case 2:
            text.remove(cursor, 1);
            break;
        default: {
            const qsizetype start = std::max<qsizetype>(0, cursor - below(4));
            text.replace(start, cursor - start, QByteArray(below(3), char('0' + below(10))));
            cursor = start;
        }
        }
        const TextChange change = TextChange::between(before, text);
        if (runs.isEmpty() || !runs.last().absorb(change))
            runs << change;
    }
    QVERIFY(runs.size() < 60);
    QByteArray replayed = text;
    for (auto run = runs.crbegin(); run != runs.crend(); ++run)
        run->undo(replayed);
    QCOMPARE(replayed, first);
    for (const TextChange& run : runs)
        run.redo(replayed);
    QCOMPARE(replayed, text);
}

void HistoryTest::typingElsewhereDoesNotJoin()
{
    TextChange run = TextChange::between("0123456789", "012ab3456789");
    QVERIFY(!run.absorb(TextChange::between("012ab3456789", "012ab34567x89")));
    QVERIFY(!run.absorb(TextChange::between("012ab3456789", "012ab3456789!")));
    QByteArray text("012ab3456789");
    run.undo(text);
    QCOMPARE(text, QByteArray("0123456789"));
    // Right after the typed bytes, and just before them, typing goes on.
    QVERIFY(run.absorb(TextChange::between("012ab3456789", "012abc3456789")));
    QVERIFY(run.absorb(TextChange::between("012abc3456789", "012zabc3456789")));
    QVERIFY(run.absorb(TextChange::between("012zabc3456789", "012zab3456789")));
    text = "012zab3456789";
    run.undo(text);
    QCOMPARE(text, QByteArray("0123456789"));

    // A change of most of the text keeps both texts whole, yet typing at
    // its far end is still typing elsewhere.
    TextChange wide = TextChange::between("0123456789", "0xxxxxxxx9");
    QVERIFY(!wide.absorb(TextChange::between("0xxxxxxxx9", "0xxxxxxxx9!")));
    QVERIFY(!wide.absorb(TextChange::between("0xxxxxxxx9", "!0xxxxxxxx9")));
    QVERIFY(wide.absorb(TextChange::between("0xxxxxxxx9", "0xxxxxxxxy9")));
    text = "0xxxxxxxxy9";
    wide.undo(text);
    QCOMPARE(text, QByteArray("0123456789"));
}

void HistoryTest::typingBesideEqualBytesJoins_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QByteArrayList>("keys"); // "\b" is Backspace, "\x7f" Delete
    QTest::newRow("a character equal to the next one") << QByteArray("J$g}") << 0 << QByteArrayList{"x", "J"};
    QTest::newRow("a word that repeats what follows")
        << QByteArray("the end") << 0 << QByteArrayList{"x", "t", "h", "e", " "};
    QTest::newRow("a line break before a line break")
        << QByteArray("ab\r\ncd") << 2 << QByteArrayList{"x", "\r\n"};
    QTest::newRow("line breaks and a letter before a line break")
        << QByteArray("ab\r\ncd") << 2 << QByteArrayList{"\r\n", "y", "\r\n"};
    QTest::newRow("Delete before doubled letters") << QByteArray("abba") << 1 << QByteArrayList{"x", "\x7f", "\x7f"};
}

// Where a keystroke's change could lie either at the cursor or a little
// further on, it still continues the run that the cursor is in.
void HistoryTest::typingBesideEqualBytesJoins()
{
    QFETCH(QByteArray, text);
    QFETCH(int, cursor);
    QFETCH(QByteArrayList, keys);
    const QByteArray first = text;
    std::optional<TextChange> run;
    for (const QByteArray& key : keys) {
        const QByteArray before = text;
        if (key == "\b")
            text.remove(--cursor, 1);
        else if (key == "\x7f")
            text.remove(cursor, 1);
        else
            cursor += text.insert(cursor, key).size() - before.size();
        const TextChange change = TextChange::between(before, text);
        if (!run)
            run = change;
        else
            QVERIFY2(run->absorb(change), key.constData());
    }
    QByteArray undone = text;
    run->undo(undone);
    QCOMPARE(undone, first);
    run->redo(undone);
    QCOMPARE(undone, text);
}

// The timer arms the flag of the chosen period and sets the key period;
// neither belongs to a step it did not take part in.
void HistoryTest::undoKeepsWhatTheTimerArmed()
{
    Workbench workbench = loadedWorkbench();
    workbench.setBitSelection("128 Bit Encryption");
    const WorkbenchDelta shift = step(workbench, [&] { workbench.shift(1, +1); });
    workbench.tick();
    QVERIFY(workbench.periodFlag(16));

    undo(workbench, shift);
    QVERIFY(workbench.periodFlag(16));
    QCOMPARE(workbench.keyPeriod(), 16);
    QCOMPARE(workbench.counter(1), 0);
    QCOMPARE(workbench.slotText(1), QByteArray("A"));

    // A step that armed the flag itself (as Use This Place does) takes it back.
    Workbench fresh = loadedWorkbench();
    fresh.setBitSelection("128 Bit Encryption");
    const WorkbenchDelta ticked = step(fresh, [&] { fresh.tick(); });
    undo(fresh, ticked);
    QVERIFY(!fresh.periodFlag(16));
    QCOMPARE(fresh.keyPeriod(), 0);
}

// Redo puts back the slots the click moved, even though the flag armed since
// would make the same click now move the repeats of the position too.
void HistoryTest::redoRepeatsTheRecordedEffect()
{
    Workbench workbench = loadedWorkbench();
    workbench.setBitSelection("128 Bit Encryption");
    const WorkbenchDelta shift = step(workbench, [&] { workbench.shift(1, +1); });
    const WorkbenchSnapshot afterShift = workbench.snapshot();
    undo(workbench, shift);
    workbench.tick();
    redo(workbench, shift);
    QCOMPARE(workbench.slotText(1), QByteArray("B"));
    QCOMPARE(workbench.slotText(17), afterShift.slotTexts[16]);
    QCOMPARE(workbench.counter(1), 1);
    QCOMPARE(workbench.counter(17), 0);
    QVERIFY(workbench.periodFlag(16));
}

void HistoryTest::joinedStepsThatCancelAreEmpty()
{
    Workbench workbench = loadedWorkbench();
    WorkbenchDelta typed = step(workbench, [&] { workbench.editSlot(5, "xy"); });
    QVERIFY(!typed.isEmpty());
    QVERIFY(typed.absorb(step(workbench, [&] { workbench.editSlot(5, "E"); })));
    QVERIFY(typed.isEmpty());

    WorkbenchDelta message = step(workbench, [&] { workbench.editMessage(workbenchMessage() + "!"); });
    QVERIFY(message.absorb(step(workbench, [&] { workbench.editMessage(workbenchMessage()); })));
    QVERIFY(message.isEmpty());
}

void HistoryTest::everyFieldGoesBackAndForth_data()
{
    QTest::addColumn<ListedFieldChange>("change");
    for (const auto& [name, change] : listedFields())
        QTest::newRow(name) << change;
}

// Each field of the state, changed by a step alone and by a run of two
// joined steps, goes back with Undo and comes again with Redo.
void HistoryTest::everyFieldGoesBackAndForth()
{
    QFETCH(ListedFieldChange, change);
    Workbench workbench = loadedWorkbench();
    const WorkbenchSnapshot before = workbench.snapshot();
    WorkbenchSnapshot after = before;
    change(after);
    QVERIFY(after != before);
    WorkbenchDelta delta = step(workbench, [&] { workbench.restore(after); });
    QVERIFY(!delta.isEmpty());
    undo(workbench, delta);
    QVERIFY(workbench.snapshot() == before);
    redo(workbench, delta);
    QVERIFY(workbench.snapshot() == after);

    WorkbenchSnapshot later = after;
    change(later);
    QVERIFY(delta.absorb(step(workbench, [&] { workbench.restore(later); })));
    undo(workbench, delta);
    QVERIFY(workbench.snapshot() == before);
    redo(workbench, delta);
    QVERIFY(workbench.snapshot() == later);
}

// A member of the state that is not in the list would be no part of any
// step, so Undo would leave it as it is.
void HistoryTest::everyFieldIsListed()
{
    QCOMPARE(memberCount<WorkbenchState>(), int(listedFields().size()));
}

QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_History.moc"
