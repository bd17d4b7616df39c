// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "ControlNames.h"
#include "DigitKey.h"
#include "EnglishPassage.h"
#include "QueuedCommands.h"
#include "Records.h"
#include "UndoWindowTest.h"
#include "frmCribPlaces.h"
#include "frmVexlore.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>

// Undo and Redo of the workbench window: what the Edit menu says and which
// keys it has, which steps it keeps, and the steps that touch the timer or
// another window.
class UndoRedoTest : public UndoWindowTest {
    Q_OBJECT

private slots:
    void editMenuNamesTheStep_data();
    void editMenuNamesTheStep();
    void editMenuHasTheStandardKeys();
    void refusedCommandLeavesNoStep_data();
    void refusedCommandLeavesNoStep();
    void newMessageStartsNewHistory_data();
    void newMessageStartsNewHistory();
    void loadThatBringsNothingAfterApplyIsAStep_data();
    void loadThatBringsNothingAfterApplyIsAStep();
    void undoOfTypingPutsTheCursorAtTheChange_data();
    void undoOfTypingPutsTheCursorAtTheChange();
    void runOfTypingIsOneStep_data();
    void runOfTypingIsOneStep();
    void timerArmedFlagOutlivesUndo();
    void useThisPlaceUndoesAsOneStep();
    void useThisPeriodUndoesAsOneStep();
};

namespace {

QString keyName(const QKeySequence& key)
{
    return key.toString(QKeySequence::PortableText);
}

}

void UndoRedoTest::editMenuNamesTheStep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("step");
    QTest::newRow("minus button") << "button" << ControlNames::minusButtonName(12) << "#12 Minus";
    QTest::newRow("caption with a leading blank") << "button" << ControlNames::minusButtonName(10) << "#10 Minus";
    QTest::newRow("plus button of the right panel") << "button" << ControlNames::plusButtonName(40) << "#40 Plus";
    QTest::newRow("Apply") << "button" << "cmdApply" << "Apply";
    QTest::newRow("Start Over") << "button" << "cmdStartOver" << "Start Over";
    QTest::newRow("Skip Set") << "button" << "cmdSettwo" << "Skip Set";
    QTest::newRow("Reverse") << "button" << "cmdReverse" << "Reverse";
    QTest::newRow("Transposition Code") << "button" << "cmdCode" << "Transposition Code";
    QTest::newRow("Transposition Decode") << "button" << "cmdDecode" << "Transposition Decode";
    QTest::newRow("Reset Encryption Bits") << "button" << "cmdResetBits" << "Reset Encryption Bits";
    QTest::newRow("Suggest Shifts") << "menu" << "mnuSuggestShifts" << "Suggest Shifts";
    QTest::newRow("typing in the message") << "typing" << "rtfMessage|so" << "Typing in the Message";
    QTest::newRow("typing in a slot") << "typing" << ControlNames::slotName(5) + "|x" << "Typing in Slot 5";
    QTest::newRow("bit list") << "pick" << "8" << "Bit Strength";
}

// The entries name the step they would take back or do again, the one on
// top of the history; with nothing to take back they read just Undo.
void UndoRedoTest::editMenuNamesTheStep()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(QString, step);
    load(DigitKey::encipher(englishPassage().left(400), DigitKey::shiftValues("3141592653589793")).text);
    QAction* undo = entry("mnuUndo");
    QAction* redo = entry("mnuRedo");
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QVERIFY(!undo->isEnabled());

    click(ControlNames::plusButtonName(1));
    runStep(kind, target);
    QCOMPARE(history()->count(), 2);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo ") + step);
    QCOMPARE(undo->iconText(), QStringLiteral("Undo ") + step);
    QVERIFY(!redo->isEnabled());

    undo->trigger();
    QCOMPARE(undo->iconText(), QStringLiteral("Undo #1 Plus"));
    QCOMPARE(redo->iconText(), QStringLiteral("Redo ") + step);
    QVERIFY(redo->isEnabled());
}

void UndoRedoTest::editMenuHasTheStandardKeys()
{
    QStringList menus;
    for (QAction* menu : m_window->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Analysis", "&Help"}));
    auto* edit = control<QMenu>(QStringLiteral("mnuEdit"));
    QCOMPARE(edit->actions(), QList<QAction*>({entry("mnuUndo"), entry("mnuRedo")}));

    QStringList undoKeys;
    for (const QKeySequence& key : entry("mnuUndo")->shortcuts())
        undoKeys << keyName(key);
    QStringList redoKeys;
    for (const QKeySequence& key : entry("mnuRedo")->shortcuts())
        redoKeys << keyName(key);
    QVERIFY2(undoKeys.contains("Ctrl+Z"), qPrintable(undoKeys.join(u' ')));
    QVERIFY2(redoKeys.contains("Ctrl+Shift+Z") && redoKeys.contains("Ctrl+Y"), qPrintable(redoKeys.join(u' ')));
}

void UndoRedoTest::refusedCommandLeavesNoStep_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("note");
    QTest::newRow("Apply without a key period") << QByteArray("ABC") << QStringList() << "button" << "cmdApply"
                                                << "key period is 0";
    QTest::newRow("Apply out of the code range")
        << QByteArray("A\xFF") << QStringList({"button:" + ControlNames::plusButtonName(1), "pick:1", "tick"})
        << "button" << "cmdApply" << "Character 2";
    QTest::newRow("shift out of the code range") << QByteArray("A\xFF") << QStringList() << "button"
                                                 << ControlNames::plusButtonName(2) << "Slot 2";
    QTest::newRow("shift of an empty slot") << QByteArray("A") << QStringList() << "button"
                                            << ControlNames::plusButtonName(3) << "Slot 3 is empty";
    QTest::newRow("Suggest Shifts without a key period") << QByteArray("ABC") << QStringList() << "menu"
                                                         << "mnuSuggestShifts" << "Suggest Shifts needs";
}

void UndoRedoTest::refusedCommandLeavesNoStep()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, before);
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(QString, note);
    load(message, "<<Select Encryption in Bits>>");
    for (const QString& step : before) {
        if (step == QLatin1String("tick"))
            m_window->tickTimer();
        else
            runStep(step.section(u':', 0, 0), step.section(u':', 1));
    }
    const int steps = history()->count();
    const State unchanged = state();
    runStep(kind, target);
    const QString shownNote = m_window->statusBar()->currentMessage();
    QVERIFY2(shownNote.contains(note), qPrintable(shownNote));
    QCOMPARE(history()->count(), steps);
    QVERIFY(differences(unchanged, state()).isEmpty());
}

void UndoRedoTest::newMessageStartsNewHistory_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Load") << "load" << true;
    QTest::newRow("Import Text") << "import" << true;
    QTest::newRow("cancelled Load") << "cancel" << false;
    QTest::newRow("Load of a missing file") << "missing" << false;
}

// A new message starts a new history. Load clears the applied flag before
// its dialog opens, so a cancelled or failed Load does that too, but it
// brings no new message: the history stays, and Redo still does the
// step's effect.
void UndoRedoTest::newMessageStartsNewHistory()
{
    QFETCH(QString, how);
    QFETCH(bool, cleared);
    load("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    click(ControlNames::plusButtonName(1));
    click(QStringLiteral("cmdApply"));
    const State applied = state();
    QVERIFY(applied.model.applied);
    entry("mnuUndo")->trigger();

    if (how == QLatin1String("load")) {
        load("new message");
    } else if (how == QLatin1String("import")) {
        m_dialogs->fileAnswers << m_folder->write("plain.txt", "imported text\n");
        chooseEntry(entry("mnuImportText"));
        QCOMPARE(m_window->workbench().message(), QByteArray("imported text\r\n"));
    } else {
        m_dialogs->fileAnswers << (how == QLatin1String("cancel") ? std::nullopt
                                                                  : std::optional(m_folder->path("missing.txt")));
        click(QStringLiteral("cmdLoad"));
        QCOMPARE(m_window->workbench().message(), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    }

    QUndoStack* stack = history();
    QCOMPARE(stack->count(), cleared ? 0 : 2);
    QCOMPARE(entry("mnuUndo")->isEnabled(), !cleared);
    QCOMPARE(entry("mnuRedo")->isEnabled(), !cleared);
    if (cleared)
        return;
    entry("mnuRedo")->trigger();
    QVERIFY(differences(applied, state()).isEmpty());
}

void UndoRedoTest::loadThatBringsNothingAfterApplyIsAStep_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("cancelled Load") << true;
    QTest::newRow("Load of a missing file") << false;
}

// Clearing the applied flag is the one thing such a Load does, and it is a
// step: the steps after it, undone and done again, then give back what they
// gave, and Apply works again.
void UndoRedoTest::loadThatBringsNothingAfterApplyIsAStep()
{
    QFETCH(bool, cancelled);
    load("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    click(ControlNames::plusButtonName(1));
    click(QStringLiteral("cmdApply"));
    m_dialogs->fileAnswers << (cancelled ? std::nullopt : std::optional(m_folder->path("missing.txt")));
    click(QStringLiteral("cmdLoad"));
    QVERIFY(!m_window->workbench().applied());
    QCOMPARE(entry("mnuUndo")->iconText(), QStringLiteral("Undo Load File"));
    click(QStringLiteral("cmdStartOver"));
    const State startedOver = state();

    for (int i = 0; i < 3; ++i)
        entry("mnuUndo")->trigger();
    QVERIFY(!m_window->workbench().applied());
    QCOMPARE(entry("mnuUndo")->iconText(), QStringLiteral("Undo #1 Plus"));
    for (int i = 0; i < 3; ++i)
        entry("mnuRedo")->trigger();
    QCOMPARE(differences(startedOver, state()), QString());

    click(ControlNames::plusButtonName(1));
    click(QStringLiteral("cmdApply"));
    QVERIFY(m_window->workbench().applied());
    QVERIFY(m_window->workbench().message().startsWith("B"));
}

void UndoRedoTest::undoOfTypingPutsTheCursorAtTheChange_data()
{
    QTest::addColumn<int>("line");    // where the edit is made: the line's start
    QTest::addColumn<QString>("typed"); // "\b" is Backspace
    QTest::addColumn<int>("afterUndo"); // the cursor's offset from the line's start
    QTest::addColumn<int>("afterRedo");
    QTest::newRow("typing on the last line") << 199 << "XY" << 0 << 2;
    QTest::newRow("typing in the middle") << 100 << "XY" << 0 << 2;
    QTest::newRow("Backspace in the middle") << 100 << "\b\b" << 0 << -2;
}

// As in an editor: Undo and Redo of typing leave the cursor where the text
// changed, with that place in view, and the next key types there.
void UndoRedoTest::undoOfTypingPutsTheCursorAtTheChange()
{
    QFETCH(int, line);
    QFETCH(QString, typed);
    QFETCH(int, afterUndo);
    QFETCH(int, afterRedo);
    QByteArray message;
    for (int i = 0; i < 200; ++i)
        message += QByteArray("line ") + QByteArray::number(i).rightJustified(3, '0') + "\r\n";
    load(message);
    auto* box = control<ByteTextEdit>("rtfMessage");
    const int start = line * 9; // "line nnn" and a line break, one character in the box
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(start);
    box->setTextCursor(cursor);
    typeInto(box, typed);
    const QByteArray edited = m_window->workbench().message();
    QVERIFY(edited != message);
    const auto cursorShownAt = [box](int position) {
        return box->textCursor().position() == position
               && box->viewport()->rect().contains(box->cursorRect().center());
    };

    entry("mnuUndo")->trigger();
    QCOMPARE(m_window->workbench().message(), message);
    QVERIFY2(cursorShownAt(start + afterUndo), qPrintable(QString::number(box->textCursor().position())));
    entry("mnuRedo")->trigger();
    QCOMPARE(m_window->workbench().message(), edited);
    QVERIFY2(cursorShownAt(start + afterRedo), qPrintable(QString::number(box->textCursor().position())));

    typeInto(box, QStringLiteral("Q"));
    const int typedAt = start + afterRedo;
    const qsizetype byteAt = typedAt / 9 * 10 + typedAt % 9; // each line break is two bytes
    QCOMPARE(m_window->workbench().message().at(byteAt), 'Q');
}

void UndoRedoTest::runOfTypingIsOneStep_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("cursor"); // a line break is one character in the box
    QTest::addColumn<QString>("typed"); // "\n" is Return
    QTest::newRow("a character equal to the next one") << QByteArray("J$g}abcdefgh") << 0 << "xJ";
    QTest::newRow("Return before a line break") << QByteArray("ab\r\ncdefgh") << 2 << "x\n";
    QTest::newRow("Return, a letter and Return before a line break")
        << QByteArray("ab\r\ncdefgh") << 2 << "\ny\n";
}

// One run of typing is one step, wherever in it a keystroke's bytes match
// the text that follows the cursor.
void UndoRedoTest::runOfTypingIsOneStep()
{
    QFETCH(QByteArray, message);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    load(message);
    auto* box = control<ByteTextEdit>("rtfMessage");
    QTextCursor place = box->textCursor();
    place.setPosition(cursor);
    box->setTextCursor(place);
    typeInto(box, typed);
    QVERIFY(m_window->workbench().message() != message);

    entry("mnuUndo")->trigger();
    QCOMPARE(m_window->workbench().message(), message);
    QCOMPARE(control<ByteTextEdit>("rtfMessage")->bytes(), message);
    QVERIFY2(!history()->canUndo(), qPrintable(history()->undoText()));
}

// The timer arms the flag of the chosen period every second. A flag it armed
// after a step stays armed when the step is undone, and Redo does what the
// step did, not what the same click would do now.
void UndoRedoTest::timerArmedFlagOutlivesUndo()
{
    QByteArray message;
    for (int k = 0; k < 64; ++k)
        message += char('0' + k);
    load(message, "<<Select Encryption in Bits>>");
    runStep(QStringLiteral("pick"), QStringLiteral("16"));
    click(ControlNames::plusButtonName(1));
    const State shifted = state();
    QCOMPARE(shifted.model.slotTexts[16], QByteArray("@"));
    m_window->tickTimer();
    QVERIFY(m_window->workbench().periodFlag(16));

    entry("mnuUndo")->trigger();
    entry("mnuUndo")->trigger();
    QVERIFY(m_window->workbench().periodFlag(16));
    QCOMPARE(m_window->workbench().keyPeriod(), 16);
    QCOMPARE(m_window->workbench().slotText(1), QByteArray("0"));
    QCOMPARE(m_window->workbench().bitSelection(), QByteArray("<<Select Encryption in Bits>>"));

    entry("mnuRedo")->trigger();
    entry("mnuRedo")->trigger();
    const State redone = state();
    QVERIFY(redone.model.slotTexts == shifted.model.slotTexts);
    QVERIFY(redone.model.counters == shifted.model.counters);
    QVERIFY(redone.model.periodFlags[15]);

    // Now the click moves the position's repeats as well, and Undo takes
    // all of them back.
    click(ControlNames::plusButtonName(1));
    QCOMPARE(m_window->workbench().slotText(17), QByteArray("A"));
    QCOMPARE(m_window->workbench().slotText(49), QByteArray("a"));
    entry("mnuUndo")->trigger();
    QCOMPARE(m_window->workbench().slotText(1), QByteArray("1"));
    QCOMPARE(m_window->workbench().slotText(17), QByteArray("@"));
    QCOMPARE(m_window->workbench().slotText(49), QByteArray("`"));
    QCOMPARE(m_window->workbench().counter(1), 1);
}

// Use This Place picks a period, lets it take effect at once and moves the
// counters: one step, and Undo takes back all of it.
void UndoRedoTest::useThisPlaceUndoesAsOneStep()
{
    const QByteArray key = "314159265358";
    load(DigitKey::encipher(englishPassage().left(96), DigitKey::shiftValues(key)).text,
         "<<Select Encryption in Bits>>");
    const State before = state();
    m_dialogs->promptAnswers << QStringLiteral("the river rose");
    chooseEntry(entry("mnuPlaceKnownText"));
    QVERIFY(AnalysisMenuEntry::waitForSearch(*m_window));
    auto* places = control<frmCribPlaces>(QStringLiteral("frmCribPlaces"));
    QVERIFY(control<QTreeWidget>(places, QStringLiteral("lstPlaces"))->topLevelItemCount() > 0);
    QTest::mouseClick(control<QPushButton>(places, QStringLiteral("cmdUsePlace")), Qt::LeftButton);

    const State placed = state();
    QCOMPARE(placed.model.keyPeriod, 12);
    QVERIFY(placed.model.periodFlags[11]);
    for (int position = 1; position <= key.size(); ++position)
        QCOMPARE(placed.model.counters[position - 1], -DigitKey::shiftValue(key[position - 1]));
    QCOMPARE(placed.bitsShown, QByteArray("96 Bit Encryption"));
    QCOMPARE(history()->count(), 1);
    QCOMPARE(entry("mnuUndo")->iconText(), QStringLiteral("Undo Use This Place"));

    entry("mnuUndo")->trigger();
    QVERIFY2(differences(before, state()).isEmpty(), qPrintable(differences(before, state())));
    entry("mnuRedo")->trigger();
    QVERIFY2(differences(placed, state()).isEmpty(), qPrintable(differences(placed, state())));
}

// Use This Period picks the period's entry in the bit list, as the user
// would: one step, named after the button.
void UndoRedoTest::useThisPeriodUndoesAsOneStep()
{
    load(DigitKey::encipher(englishPassage(), DigitKey::shiftValues("314159265358")).text,
         "<<Select Encryption in Bits>>");
    const State before = state();
    entry("mnuFindPeriod")->trigger();
    QVERIFY(AnalysisMenuEntry::waitForSearch(*m_window));
    click(QStringLiteral("cmdUsePeriod"));
    QCOMPARE(state().bitsShown, QByteArray("96 Bit Encryption"));
    QCOMPARE(history()->count(), 1);
    QCOMPARE(entry("mnuUndo")->iconText(), QStringLiteral("Undo Use This Period"));

    entry("mnuUndo")->trigger();
    QVERIFY2(differences(before, state()).isEmpty(), qPrintable(differences(before, state())));
    QCOMPARE(control<QComboBox>(QStringLiteral("cboBits"))->currentText(),
             QStringLiteral("<<Select Encryption in Bits>>"));
}

QTEST_MAIN(UndoRedoTest)
#include "tst_UndoRedo.moc"
