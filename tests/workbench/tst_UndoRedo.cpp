// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "ControlNames.h"
#include "DigitKey.h"
#include "EnglishPassage.h"
#include "Records.h"
#include "WindowTest.h"
#include "WorkbenchSnapshot.h"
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
#include <random>

// Undo and Redo of the workbench window, driven as a user drives it: real
// clicks on the buttons, the menus' entries and typing into the boxes.
class UndoRedoTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    UndoRedoTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    void init();

    void randomStepsUndoAndRedoExactly_data();
    void randomStepsUndoAndRedoExactly();
    void editMenuNamesTheStep_data();
    void editMenuNamesTheStep();
    void editMenuHasTheStandardKeys();
    void refusedCommandLeavesNoStep_data();
    void refusedCommandLeavesNoStep();
    void newMessageStartsNewHistory_data();
    void newMessageStartsNewHistory();
    void timerArmedFlagOutlivesUndo();
    void useThisPlaceUndoesAsOneStep();
    void useThisPeriodUndoesAsOneStep();

private:
    // Everything a step can change, in the model and as the window shows it.
    struct State {
        WorkbenchSnapshot model;
        QByteArray messageShown;
        QList<QByteArray> slotsShown;
        QStringList countersShown;
        QString skipShown;
        QString transpositionShown;
        QByteArray bitsShown;
    };

    State state() const;
    static QString differences(const State& expected, const State& actual);
    static QString shownDifferences(const State& state);

    QUndoStack* history() const { return m_window->findChild<QUndoStack*>(); }
    QAction* entry(const QString& objectName) const { return control<QAction>(objectName); }
    void load(const QByteArray& message, const QByteArray& bits = "128 Bit Encryption");
    void typeInto(QWidget* box, const QString& text);
    void runStep(const QString& kind, const QString& target);
};

namespace {

QString keyName(const QKeySequence& key)
{
    return key.toString(QKeySequence::PortableText);
}

// Plain letters with a few codes at both ends, so that some clicks are refused.
QByteArray randomMessage(std::mt19937& random)
{
    QByteArray message(40 + random() % 80, Qt::Uninitialized);
    for (char& byte : message) {
        const int roll = int(random() % 20);
        byte = roll == 0 ? '\0' : roll == 1 ? char(0xFF) : char('A' + random() % 58);
    }
    return message;
}

}

void UndoRedoTest::init()
{
    WindowTest::openWindow();
    // The tests tick the timer themselves, when they mean to.
    control<QTimer>(QStringLiteral("tmrTimer"))->stop();
}

UndoRedoTest::State UndoRedoTest::state() const
{
    State s;
    s.model = m_window->workbench().snapshot();
    s.messageShown = control<ByteTextEdit>(QStringLiteral("rtfMessage"))->bytes();
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        s.slotsShown << control<ByteLineEdit>(ControlNames::slotName(slot))->bytes();
    for (int position = 1; position <= DigitKey::kLongestPeriod; ++position)
        s.countersShown << control<QLabel>(ControlNames::counterName(position))->text();
    s.skipShown = control<QLabel>(QStringLiteral("lblSkipx"))->text();
    s.transpositionShown = control<QLabel>(QStringLiteral("lbltransnumb"))->text();
    s.bitsShown = control<QComboBox>(QStringLiteral("cboBits"))->findChild<ByteLineEdit*>()->bytes();
    return s;
}

QString UndoRedoTest::differences(const State& expected, const State& actual)
{
    QStringList found;
    const WorkbenchSnapshot& e = expected.model;
    const WorkbenchSnapshot& a = actual.model;
    if (e.message != a.message)
        found << QStringLiteral("message %1 instead of %2").arg(a.message.toHex(), e.message.toHex());
    for (int k = 0; k < Workbench::kSlotCount; ++k) {
        if (e.slotTexts[k] != a.slotTexts[k])
            found << QStringLiteral("slot %1").arg(k + 1);
    }
    for (int k = 0; k < DigitKey::kLongestPeriod; ++k) {
        if (e.counters[k] != a.counters[k])
            found << QStringLiteral("counter %1 is %2 instead of %3").arg(k + 1).arg(a.counters[k]).arg(e.counters[k]);
        if (e.periodFlags[k] != a.periodFlags[k])
            found << QStringLiteral("flag %1").arg(k + 1);
    }
    if (e.keyPeriod != a.keyPeriod || e.applied != a.applied || e.skipCount != a.skipCount
        || e.transpositionCount != a.transpositionCount || e.transpositionShown != a.transpositionShown)
        found << QStringLiteral("key period, applied flag or counts");
    if (e.bitSelection != a.bitSelection)
        found << QStringLiteral("bit selection %1 instead of %2").arg(a.bitSelection, e.bitSelection);
    return found.join(QStringLiteral("; ")) + shownDifferences(actual);
}

// The controls show the model, whatever put it there.
QString UndoRedoTest::shownDifferences(const State& s)
{
    QStringList found;
    if (s.messageShown != s.model.message)
        found << QStringLiteral("message box");
    for (int k = 0; k < Workbench::kSlotCount; ++k) {
        if (s.slotsShown[k] != s.model.slotTexts[k])
            found << QStringLiteral("slot box %1").arg(k + 1);
    }
    for (int k = 0; k < DigitKey::kLongestPeriod; ++k) {
        if (s.countersShown[k] != QString::number(s.model.counters[k]))
            found << QStringLiteral("counter label %1").arg(k + 1);
    }
    if (s.skipShown != QString::number(s.model.skipCount))
        found << QStringLiteral("skip count label");
    if (s.transpositionShown != (s.model.transpositionShown ? QString::number(s.model.transpositionCount) : QString()))
        found << QStringLiteral("transposition count label");
    if (s.bitsShown != s.model.bitSelection)
        found << QStringLiteral("bit strength box");
    return found.isEmpty() ? QString() : QStringLiteral(" shown wrongly: ") + found.join(QStringLiteral(", "));
}

void UndoRedoTest::load(const QByteArray& message, const QByteArray& bits)
{
    m_folder->write("in.txt", Records::encode(WorkbenchRecord{message, bits, 0}));
    m_dialogs->fileAnswers << m_folder->path("in.txt");
    click(QStringLiteral("cmdLoad"));
    QCOMPARE(m_window->workbench().message(), message);
    m_window->tickTimer();
}

void UndoRedoTest::typeInto(QWidget* box, const QString& text)
{
    for (const QChar ch : text) {
        if (ch == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (ch == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
    }
}

// One step as a user takes it: a "button" click, a "menu" entry, "typing"
// into a box or a "pick" from the bit list.
void UndoRedoTest::runStep(const QString& kind, const QString& target)
{
    if (kind == QLatin1String("button")) {
        click(target);
    } else if (kind == QLatin1String("menu")) {
        control<QAction>(target)->trigger();
    } else if (kind == QLatin1String("pick")) {
        control<QComboBox>(QStringLiteral("cboBits"))->setCurrentIndex(target.toInt() - 1);
    } else {
        const QStringList boxAndText = target.split(u'|');
        typeInto(control<QWidget>(boxAndText[0]), boxAndText[1]);
    }
}

void UndoRedoTest::randomStepsUndoAndRedoExactly_data()
{
    QTest::addColumn<int>("seed");
    for (int seed : {7, 1914, 27182, 31415})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// After every step the state is kept under the history's index. Undo and
// Redo, at random in between and then all the way back and forth, must
// bring back exactly the state kept for the index they reach; a step that
// changed nothing must have left no step.
void UndoRedoTest::randomStepsUndoAndRedoExactly()
{
    QFETCH(int, seed);
    std::mt19937 random(seed);
    const auto below = [&](int limit) { return int(random() % quint32(limit)); };
    load(randomMessage(random));
    QUndoStack* stack = history();
    QCOMPARE(stack->count(), 0);
    QList<State> kept{state()};

    const QStringList commands = {"cmdApply", "cmdStartOver", "cmdSettwo", "cmdReverse", "cmdCode", "cmdDecode",
                                  "cmdResetBits"};
    const QString typed = QStringLiteral("ab Z\u00e9\b\n9");
    for (int move = 0; move < 160; ++move) {
        const int index = stack->index();
        const int roll = below(100);
        QString kind;
        QString target;
        QString typingStep;
        if (roll < 12 && stack->canUndo()) {
            entry("mnuUndo")->trigger();
            QCOMPARE(stack->index(), index - 1);
        } else if (roll < 20 && stack->canRedo()) {
            entry("mnuRedo")->trigger();
            QCOMPARE(stack->index(), index + 1);
        } else if (roll < 50) {
            const int position = below(4) == 0 ? 1 + below(57) : 1 + below(6);
            kind = QStringLiteral("button");
            target = below(2) ? ControlNames::plusButtonName(position) : ControlNames::minusButtonName(position);
        } else if (roll < 68) {
            kind = QStringLiteral("button");
            target = commands[below(int(commands.size()))];
        } else if (roll < 70) {
            kind = QStringLiteral("menu");
            target = QStringLiteral("mnuSuggestShifts");
        } else if (roll < 75) {
            kind = QStringLiteral("pick");
            target = QString::number(1 + below(57));
        } else if (roll < 88) {
            auto* box = control<ByteTextEdit>(QStringLiteral("rtfMessage"));
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(below(box->document()->characterCount()));
            box->setTextCursor(cursor);
            kind = QStringLiteral("typing");
            target = QStringLiteral("rtfMessage|") + typed.mid(below(int(typed.size())), 1 + below(3));
            typingStep = QStringLiteral("Typing in the Message");
        } else {
            const int slot = 1 + below(64);
            kind = QStringLiteral("typing");
            target = ControlNames::slotName(slot) + u'|' + typed.mid(below(int(typed.size()) - 1), 1);
            typingStep = QStringLiteral("Typing in Slot %1").arg(slot);
        }
        const State now = state();
        if (kind.isEmpty()) {
            const QString wrong = differences(kept[stack->index()], now);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("move %1, undo or redo: %2").arg(move).arg(wrong)));
            continue;
        }
        runStep(kind, target);
        const State after = state();
        const int reached = stack->index();
        const QString where = QStringLiteral("move %1, %2 %3: ").arg(move).arg(kind, target);
        QVERIFY2(shownDifferences(after).isEmpty(), qPrintable(where + shownDifferences(after)));
        if (reached == index + 1) {
            QCOMPARE(stack->count(), reached);
            kept.resize(reached);
            kept << after;
        } else if (kind == QLatin1String("typing") && reached == index - 1) {
            // Typing that took back the whole run it joined.
            QVERIFY2(differences(kept[reached], after).isEmpty(), qPrintable(where + differences(kept[reached], after)));
            kept.resize(reached + 1);
        } else {
            QCOMPARE(reached, index);
            const QString changed = differences(now, after);
            if (changed.isEmpty())
                continue;
            // Only typing may change the state without a new step: it joined
            // the last step, a run of typing in the same box.
            QVERIFY2(kind == QLatin1String("typing"), qPrintable(where + QStringLiteral("no step for ") + changed));
            QCOMPARE(stack->text(reached - 1), typingStep);
            QCOMPARE(stack->count(), reached);
            kept.resize(reached + 1);
            kept.last() = after;
        }
    }

    const int top = stack->count();
    QVERIFY(top > 20);
    while (stack->canUndo()) {
        entry("mnuUndo")->trigger();
        const QString wrong = differences(kept[stack->index()], state());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("undo to %1: %2").arg(stack->index()).arg(wrong)));
    }
    while (stack->canRedo()) {
        entry("mnuRedo")->trigger();
        const QString wrong = differences(kept[stack->index()], state());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("redo to %1: %2").arg(stack->index()).arg(wrong)));
    }
    QCOMPARE(stack->index(), top);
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
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Analysis"}));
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
        entry("mnuImportText")->trigger();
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
    entry("mnuPlaceKnownText")->trigger();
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
