// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "WindowHarness.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <utility>

// The windows from the keyboard: Tab in reading order, the standard keys for
// Load, Save and Print, and the arrow keys between the workbench's slots.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void tabVisitsControlsInReadingOrder_data();
    void tabVisitsControlsInReadingOrder();
    void standardKeysRunFileCommands_data();
    void standardKeysRunFileCommands();
    void arrowKeysStepBetweenSlots_data();
    void arrowKeysStepBetweenSlots();

private:
    [[nodiscard]] bool open(const QString& program);
    QStringList tabChainNames() const;
    QStringList tabbedNames(const QString& first, qsizetype count) const;

    QMainWindow* window() const { return &m_harness->window(); }
    ScriptedDialogs& dialogs() const { return m_harness->seams.dialogs; }
    RecordingPrinter& printer() const { return m_harness->seams.printer; }

    std::unique_ptr<WindowHarness> m_harness;
};

namespace {

// Longer than a button stays down when its shortcut clicks it.
constexpr int kButtonPressMilliseconds = 300;

QStringList slotNames()
{
    QStringList names;
    for (int slot = 1; slot <= 64; ++slot)
        names << QStringLiteral("Display slot %1").arg(slot);
    return names;
}

// Each row of a button panel holds, for each of its column pairs, the Minus
// and Plus of one position; a pair covers its positions from first to last.
QStringList shiftButtonRows(const QList<std::pair<int, int>>& pairs)
{
    QStringList names;
    for (int row = 0; row < 12; ++row) {
        for (const auto& [first, last] : pairs) {
            if (first + row <= last)
                names << QStringLiteral("#%1 Minus").arg(first + row) << QStringLiteral("#%1 Plus").arg(first + row);
        }
    }
    return names;
}

QStringList workbenchReadingOrder()
{
    return slotNames() + QStringList{"Load File", "Save File", "Bit strength"}
           + shiftButtonRows({{1, 12}, {13, 24}})
           + QStringList{"Message", "Apply Digits and Decipher", "Reset Encryption Bits  (Click Second)",
                         "Transposition Code", "Transposition Decode", "Skip Set", "Start Over", "Print", "Reverse"}
           + shiftButtonRows({{25, 35}, {36, 46}, {47, 57}});
}

}

void KeyboardTest::cleanup()
{
    m_harness.reset();
}

bool KeyboardTest::open(const QString& program)
{
    m_harness = std::make_unique<WindowHarness>(program);
    window()->resize(1600, 900);
    // Shortcuts and focus go to the active window; the offscreen platform
    // activates it at once, with no window manager involved.
    return m_harness->activate();
}

// The controls that Tab reaches, by accessible name, from the first one on.
QStringList KeyboardTest::tabChainNames() const
{
    QStringList names;
    for (QWidget* widget = window()->nextInFocusChain(); widget != window(); widget = widget->nextInFocusChain()) {
        const bool reached = (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window())
                             && widget->isEnabled() && !widget->focusProxy();
        if (reached)
            names << widget->accessibleName();
    }
    return names;
}

// The controls that count real Tab presses reach, from the named one on.
QStringList KeyboardTest::tabbedNames(const QString& first, qsizetype count) const
{
    QWidget* start = nullptr;
    for (QWidget* widget : window()->findChildren<QWidget*>()) {
        if (widget->accessibleName() == first && (widget->focusPolicy() & Qt::TabFocus) && !start)
            start = widget;
    }
    if (!start)
        return {};
    start->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (qsizetype press = 0; press < count && QApplication::focusWidget(); ++press) {
        names << QApplication::focusWidget()->accessibleName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return names;
}

void KeyboardTest::tabVisitsControlsInReadingOrder_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("workbench: slots, left panel, message and commands, right panel")
        << "vexlab" << workbenchReadingOrder();
    QTest::newRow("cipher tool: the column top down, then the text")
        << "Tarvik"
        << QStringList{"Bits Times 2", "Cipher", "Decipher", "Load", "Save", "Print", "Erase Text", "Text"};
    QTest::newRow("puzzle maker: the buttons top down, then the text")
        << "puzzle" << QStringList{"Cipher Text", "Save", "Load File", "Erase Text", "Text"};
    QTest::newRow("viewer: the buttons top down, then the text")
        << "Lensor" << QStringList{"Load", "Reduce Cipher", "Save", "Clear Screen", "Text"};
    QTest::newRow("corrector: the strip, then the column top down, then the text")
        << "Mendrel"
        << QStringList{"Characters of codes 1 to 255", "Character of the last Plus or Minus", "Plus", "Minus",
                       "Load File", "Save", "Text"};
}

void KeyboardTest::tabVisitsControlsInReadingOrder()
{
    QFETCH(QString, program);
    QFETCH(QStringList, order);
    QVERIFY(open(program));

    QCOMPARE(tabChainNames(), order);
    // Pressed for real, Tab goes the same way and comes back to the start.
    QCOMPARE(tabbedNames(order.first(), order.size() + 1), order + QStringList{order.first()});

    // Tab leaves a multi-line box instead of typing into it, so the controls
    // after it stay within reach.
    auto* box = window()->findChild<ByteTextEdit*>();
    box->setFocus();
    QVERIFY(box->hasFocus());
    const QByteArray before = box->bytes();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->bytes(), before);
    QVERIFY(!box->hasFocus());
}

void KeyboardTest::standardKeysRunFileCommands_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");

    QTest::newRow("workbench Ctrl+O loads") << "vexlab" << "Ctrl+O" << "load";
    QTest::newRow("workbench Ctrl+S saves") << "vexlab" << "Ctrl+S" << "save";
    QTest::newRow("workbench Ctrl+P prints") << "vexlab" << "Ctrl+P" << "print";
    QTest::newRow("cipher tool Ctrl+O loads") << "Tarvik" << "Ctrl+O" << "load";
    QTest::newRow("cipher tool Ctrl+S saves") << "Tarvik" << "Ctrl+S" << "save";
    QTest::newRow("cipher tool Ctrl+P prints") << "Tarvik" << "Ctrl+P" << "print";
    QTest::newRow("puzzle maker Ctrl+O loads") << "puzzle" << "Ctrl+O" << "load";
    QTest::newRow("puzzle maker Ctrl+S saves") << "puzzle" << "Ctrl+S" << "save";
    QTest::newRow("puzzle maker has no Print for Ctrl+P") << "puzzle" << "Ctrl+P" << "nothing";
    QTest::newRow("viewer Ctrl+O loads") << "Lensor" << "Ctrl+O" << "load";
    QTest::newRow("viewer Ctrl+S saves") << "Lensor" << "Ctrl+S" << "save";
    QTest::newRow("corrector Ctrl+O loads") << "Mendrel" << "Ctrl+O" << "load";
    QTest::newRow("corrector Ctrl+S saves") << "Mendrel" << "Ctrl+S" << "save";
}

void KeyboardTest::standardKeysRunFileCommands()
{
    QFETCH(QString, program);
    QFETCH(QString, key);
    QFETCH(QString, command);
    QVERIFY(open(program));
    dialogs().fileAnswers = {std::nullopt}; // the dialog is cancelled

    // Typed while the text box has the focus, as a user would.
    auto* box = window()->findChild<ByteTextEdit*>();
    box->setFocus();
    const QKeySequence sequence(key);
    QTest::keyClick(box, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());

    // A shortcut clicks its button as the mouse does, with the button shown
    // pressed for a moment first.
    const auto commandsRun = [this] {
        return dialogs().openSetups.size() + dialogs().saveSetups.size() + printer().documentsEnded;
    };
    if (command == "nothing")
        QTest::qWait(kButtonPressMilliseconds);
    else
        QTRY_COMPARE_WITH_TIMEOUT(commandsRun(), 1, WindowHarness::desktopWaitMs);

    QCOMPARE(dialogs().openSetups.size(), command == "load" ? 1 : 0);
    QCOMPARE(dialogs().saveSetups.size(), command == "save" ? 1 : 0);
    QCOMPARE(printer().documentsEnded, command == "print" ? 1 : 0);
}

void KeyboardTest::arrowKeysStepBetweenSlots_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Right from 1 to 2") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Left from 2 to 1") << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("Right from 32 on to 33") << 32 << int(Qt::Key_Right) << 33;
    QTest::newRow("Left from 33 back to 32") << 33 << int(Qt::Key_Left) << 32;
    QTest::newRow("Down from 5 to 37") << 5 << int(Qt::Key_Down) << 37;
    QTest::newRow("Up from 37 to 5") << 37 << int(Qt::Key_Up) << 5;
    QTest::newRow("Left from 1 stays") << 1 << int(Qt::Key_Left) << 1;
    QTest::newRow("Right from 64 stays") << 64 << int(Qt::Key_Right) << 64;
    QTest::newRow("Up from 5 stays") << 5 << int(Qt::Key_Up) << 5;
    QTest::newRow("Down from 40 stays") << 40 << int(Qt::Key_Down) << 40;
}

void KeyboardTest::arrowKeysStepBetweenSlots()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QVERIFY(open("vexlab"));
    const auto boxes = window()->findChildren<ByteLineEdit*>();
    const auto slotNamed = [&](int slot) {
        for (ByteLineEdit* box : boxes)
            if (box->accessibleName() == QStringLiteral("Display slot %1").arg(slot))
                return box;
        qFatal("no display slot %d", slot);
    };

    slotNamed(from)->setFocus();
    QTest::keyClick(slotNamed(from), Qt::Key(key));

    QCOMPARE(window()->focusWidget(), slotNamed(to));
}

QTEST_MAIN(KeyboardTest)
#include "tst_Keyboard.moc"
