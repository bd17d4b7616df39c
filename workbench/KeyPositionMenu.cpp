// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyPositionMenu.h"

#include "ByteLineEdit.h"
#include "CounterLabel.h"
#include "KeyPositions.h"
#include "SlotRow.h"
#include "Workbench.h"
#include "WorkbenchHistory.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>

namespace {

// Builds the menu of one key position and carries out what is chosen in it. The context menu
// requests set up by attach and the Analysis menu's popUpForFocusedSlot both work out a position,
// fill a new menu through addPositionEntries and pass it to popUp. Because the menu is built anew
// at each opening, its ticks and lock entries follow the workbench as it stands then. A chosen
// entry goes through step, which records the command in the history and then emits keyChanged with
// the command's note.
QString percent(double probability)
{
    // One decimal in the middle range, none at the ends: 0.614 gives 61.4%, 0.996 gives 100% and
    // 0.004 gives 0%.
    return QStringLiteral("%1%").arg(probability * 100, 0, 'f', probability >= 0.995 || probability < 0.01 ? 0 : 1);
}

// The entry belongs to the menu and is deleted with it. A null before appends, which is how the
// menus without standard entries are filled in order.
QAction* insertEntry(QMenu* menu, QAction* before, const QString& text, const QString& name)
{
    auto* entry = new QAction(text, menu);
    entry->setObjectName(name);
    menu->insertAction(before, entry);
    return entry;
}

}

KeyPositionMenu::KeyPositionMenu(QWidget& window, Workbench& workbench, WorkbenchHistory& history)
    : QObject(&window), m_window(window), m_workbench(workbench), m_history(history)
{
}

void KeyPositionMenu::attach(SlotRow* row)
{
    // The row is kept by pointer and read again by popUpForFocusedSlot, so it must live as long as
    // this object is in use.
    m_rows << row;
    for (ByteLineEdit* box : row->slotBoxes()) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu key reaches the box as a context menu request; Shift+F10,
        // the other key users know for it, does not by itself.
        auto* menuKey = new QAction(box);
        menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
        // The boxes share this key sequence; limited to the focused widget, it reaches one box and
        // is not ambiguous.
        menuKey->setShortcutContext(Qt::WidgetShortcut);
        box->addAction(menuKey);
        // Sends the same signal as a mouse request, with the box's lower left corner as the place,
        // so that one handler serves both.
        connect(menuKey, &QAction::triggered, box,
                [box] { emit box->customContextMenuRequested(QPoint(0, box->height())); });
        connect(box, &QWidget::customContextMenuRequested, this, [this, row, box](const QPoint& where) {
            // Worked out when the menu opens, not when the row is attached: with a first slot of
            // 21, the box at index 2 is slot 23.
            const int slot = row->firstSlot() + int(row->slotBoxes().indexOf(box));
            QMenu* menu = box->createStandardContextMenu();
            // The position's entries go before the first standard one, and so stand at the top of
            // the box's usual editing menu.
            QAction* first = menu->actions().value(0);
            addPositionEntries(menu, KeyPositions::ofSlot(m_workbench, slot), first);
            menu->insertSeparator(first);
            popUp(menu, box->mapToGlobal(where));
        });
    }
    for (CounterLabel* counter : row->counterLabels()) {
        counter->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(counter, &QWidget::customContextMenuRequested, this, [this, row, counter](const QPoint& where) {
            auto* menu = new QMenu(&m_window);
            // A counter's number is already its key position, so it needs no folding into the
            // period as a slot's does.
            addPositionEntries(menu, row->firstSlot() + int(row->counterLabels().indexOf(counter)), nullptr);
            popUp(menu, counter->mapToGlobal(where));
        });
    }
}

void KeyPositionMenu::addEntries(QMenu* analysis)
{
    QAction* alternatives = analysis->addAction(QStringLiteral("Alternatives..."));
    alternatives->setObjectName(QStringLiteral("mnuAlternatives"));
    alternatives->setStatusTip(
        QStringLiteral("Lists the likely shifts of the focused slot's key position, and locks or unlocks it."));
    connect(alternatives, &QAction::triggered, this, &KeyPositionMenu::popUpForFocusedSlot);
    QAction* unlockAll = analysis->addAction(QStringLiteral("Unlock All Key Positions"));
    unlockAll->setObjectName(QStringLiteral("mnuUnlockAll"));
    unlockAll->setStatusTip(QStringLiteral("Lets Suggest Shifts and Place Known Text change every key position."));
    connect(unlockAll, &QAction::triggered, this, &KeyPositionMenu::unlockAll);
    // Replaces the list, so enableEntries acts on the entries of the latest call.
    m_entries = {alternatives, unlockAll};
}

void KeyPositionMenu::enableEntries(bool enabled)
{
    for (QAction* entry : std::as_const(m_entries))
        entry->setEnabled(enabled);
}

void KeyPositionMenu::addPositionEntries(QMenu* menu, int position, QAction* before)
{
    menu->insertSection(before, QStringLiteral("Key position %1").arg(position));
    addAlternatives(menu, position, before);
    menu->insertSeparator(before);
    // Lock and unlock exclude each other, so the menu offers the one that fits the position's
    // present state.
    if (const int locked = m_workbench.lockedShift(position); locked >= 0) {
        QAction* unlock = insertEntry(menu, before, QStringLiteral("Unlock Key Position %1 (locked at shift %2)")
                                                        .arg(position)
                                                        .arg(locked),
                                      QStringLiteral("mnuUnlockPosition"));
        // The position is captured by value, since the entry is triggered after this method has
        // returned.
        connect(unlock, &QAction::triggered, this, [this, position] {
            step(QStringLiteral("Unlock Key Position"), [this, position] {
                m_workbench.unlock(position);
                return QString();
            });
        });
    } else {
        QAction* lock = insertEntry(menu, before, QStringLiteral("&Lock Key Position %1 at Its Shift").arg(position),
                                    QStringLiteral("mnuLockPosition"));
        connect(lock, &QAction::triggered, this, [this, position] {
            // KeyPositions::lock may refuse; its note then reaches the listener through
            // keyChanged.
            step(QStringLiteral("Lock Key Position"),
                 [this, position] { return KeyPositions::lock(m_workbench, position); });
        });
    }
    QAction* unlockAll = insertEntry(menu, before, QStringLiteral("Unlock All Key Positions"),
                                     QStringLiteral("mnuUnlockAllPositions"));
    unlockAll->setEnabled(KeyPositions::anyLocked(m_workbench));
    connect(unlockAll, &QAction::triggered, this, &KeyPositionMenu::unlockAll);
}

// Each shift as "Shift 3 (61%): th[e] q  ov[e]r", the counter's own checked;
// a locked position's shifts are shown but not offered.
void KeyPositionMenu::addAlternatives(QMenu* menu, int position, QAction* before)
{
    const QList<KeyPositions::Alternative> ranked = KeyPositions::alternatives(m_workbench, position);
    if (ranked.isEmpty()) {
        QAction* none = insertEntry(menu, before,
                                    QStringLiteral("No alternatives: the key period does not reach this position, "
                                                   "or the message has no character there"),
                                    QStringLiteral("mnuNoAlternatives"));
        none->setEnabled(false);
        return;
    }
    const bool locked = m_workbench.lockedShift(position) >= 0;
    for (const KeyPositions::Alternative& alternative : ranked) {
        // The context is message text and may hold a percent sign; it goes in with the last arg
        // call, so nothing in it is taken for a place marker.
        QString text = QStringLiteral("Shift %1 (%2): %3")
                           .arg(alternative.shift)
                           .arg(percent(alternative.probability), alternative.context);
        // A single ampersand in a menu text marks a shortcut letter; doubled, it is drawn as the
        // character itself.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = insertEntry(menu, before, text, QStringLiteral("mnuAlternative%1").arg(alternative.shift));
        entry->setCheckable(true);
        // A counter holds the negative of its shift: at -3 the entry for shift 3 is checked.
        entry->setChecked(m_workbench.counter(position) == -alternative.shift);
        entry->setEnabled(!locked);
        connect(entry, &QAction::triggered, this, [this, position, shift = alternative.shift] {
            step(QStringLiteral("Choose Shift"), [this, position, shift] {
                return KeyPositions::choose(m_workbench, position, shift);
            });
        });
    }
}

void KeyPositionMenu::unlockAll()
{
    step(QStringLiteral("Unlock All Key Positions"), [this] {
        m_workbench.unlockAll();
        return QString();
    });
}

void KeyPositionMenu::popUpForFocusedSlot()
{
    for (SlotRow* row : std::as_const(m_rows)) {
        // A focused widget of another kind, or none, casts to null, which is not among the row's
        // boxes and gives -1.
        const qsizetype index = row->slotBoxes().indexOf(qobject_cast<ByteLineEdit*>(QApplication::focusWidget()));
        if (index < 0)
            continue;
        ByteLineEdit* box = row->slotBoxes()[index];
        auto* menu = new QMenu(&m_window);
        addPositionEntries(menu, KeyPositions::ofSlot(m_workbench, row->firstSlot() + int(index)), nullptr);
        popUp(menu, box->mapToGlobal(QPoint(0, box->height())));
        return;
    }
    emit noteChanged(QStringLiteral("Alternatives... lists the shifts of the focused slot's key position: put the "
                                    "focus on a slot first (Tab or a click)."));
}

void KeyPositionMenu::popUp(QMenu* menu, const QPoint& where)
{
    // popup() returns at once and nobody keeps the menu, so it has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("mnuKeyPosition"));
    // An entry chosen through its accessible action is triggered without
    // the menu's own activation, which would close it; what it shows then
    // no longer holds.
    connect(menu, &QMenu::triggered, menu, &QWidget::close);
    menu->popup(where);
}

void KeyPositionMenu::step(const QString& text, const std::function<QString()>& command)
{
    QString note;
    // The command writes to a local variable by reference, so it has to run before record returns.
    // The signal follows the record, so listeners see the finished change.
    m_history.record(text, [&] { note = command(); });
    emit keyChanged(note);
}
