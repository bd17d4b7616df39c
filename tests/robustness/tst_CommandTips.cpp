// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowHarness.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

// Every command of the five programs says what it does: a button in its
// tooltip, a menu entry in the status bar while it is highlighted, each in
// one short sentence. The workbench's slots and counters name their key
// position.
class CommandTipsTest : public QObject {
    Q_OBJECT

private slots:
    void everyButtonHasToolTip_data();
    void everyButtonHasToolTip();
    void everyMenuEntryHasStatusTip_data();
    void everyMenuEntryHasStatusTip();
    void slotsAndCountersNameTheirKeyPosition();
};

namespace {

void addProgramRows()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : WindowHarness::programs())
        QTest::newRow(qPrintable(program)) << program;
}

// One sentence: a capital first, a full stop last, no line break.
bool isOneShortSentence(const QString& tip)
{
    return tip.size() >= 10 && tip.size() <= 110 && tip.front().isUpper() && tip.endsWith(u'.')
           && !tip.contains(u'\n') && tip.count(QStringLiteral(". ")) == 0;
}

QList<QAction*> entriesOf(const QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action;
    }
    return entries;
}
}

void CommandTipsTest::everyButtonHasToolTip_data()
{
    addProgramRows();
}

void CommandTipsTest::everyButtonHasToolTip()
{
    QFETCH(QString, program);
    WindowHarness harness(program);
    const QList<QPushButton*> buttons = harness.window().findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    for (const QPushButton* button : buttons) {
        QVERIFY2(isOneShortSentence(button->toolTip()),
                 qPrintable(QStringLiteral("%1: \"%2\"").arg(button->objectName(), button->toolTip())));
    }
}

void CommandTipsTest::everyMenuEntryHasStatusTip_data()
{
    addProgramRows();
}

// Highlighting an entry in its open menu, as the mouse or the arrow keys do,
// shows its tip in the status bar.
void CommandTipsTest::everyMenuEntryHasStatusTip()
{
    QFETCH(QString, program);
    WindowHarness harness(program);
    QStatusBar* status = harness.window().statusBar();
    int checked = 0;
    QMenuBar* bar = harness.window().menuBar();
    for (QAction* item : bar->actions()) {
        QMenu* menu = item->menu();
        QVERIFY(menu);
        bar->setActiveAction(item);
        QTRY_VERIFY(menu->isVisible());
        for (QAction* entry : entriesOf(menu)) {
            QVERIFY2(isOneShortSentence(entry->statusTip()),
                     qPrintable(QStringLiteral("%1: \"%2\"").arg(entry->objectName(), entry->statusTip())));
            ++checked;
            if (!entry->isEnabled()) // Undo and Redo with nothing to undo: no highlight
                continue;
            status->clearMessage();
            menu->setActiveAction(entry);
            QCOMPARE(status->currentMessage(), entry->statusTip());
        }
        menu->close();
    }
    QVERIFY(checked >= 5);
}

void CommandTipsTest::slotsAndCountersNameTheirKeyPosition()
{
    WindowHarness harness(QStringLiteral("vexlab"));
    for (int slot = 1; slot <= 64; ++slot) {
        const auto* box = harness.control<QLineEdit>(ControlNames::slotName(slot));
        const QString tip = box->toolTip();
        QVERIFY2(tip.startsWith(QStringLiteral("Display slot %1").arg(slot)), qPrintable(tip));
        if (slot <= 57) {
            QVERIFY2(tip.contains(QStringLiteral("key position %1:").arg(slot)), qPrintable(tip));
            const auto* counter = harness.control<QLabel>(ControlNames::counterName(slot));
            QVERIFY2(counter->toolTip().contains(QStringLiteral("key position %1:").arg(slot)),
                     qPrintable(counter->toolTip()));
        } else {
            QVERIFY2(tip.contains(QStringLiteral("key period")), qPrintable(tip));
        }
    }
}

QTEST_MAIN(CommandTipsTest)
#include "tst_CommandTips.moc"
