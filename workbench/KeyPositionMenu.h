// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;
class SlotRow;
class Workbench;
class WorkbenchHistory;

// The menu of one key position, from the context menu of its counter or of
// a slot (the menu key or Shift+F10 on a focused slot) and from the Analysis
// menu's Alternatives... for the focused slot: the position's shifts ranked
// by how well they read the message, each with what it makes of the
// position's characters, and its lock. Each choice is one step of the
// history.
class KeyPositionMenu : public QObject {
    Q_OBJECT

public:
    KeyPositionMenu(QWidget& window, Workbench& workbench, WorkbenchHistory& history);

    // The slots and counters of the row offer the menu.
    void attach(SlotRow* row);
    // The Analysis menu's entries: Alternatives... and Unlock All Key Positions.
    void addEntries(QMenu* analysis);
    void enableEntries(bool enabled);

signals:
    // The counters or their locks may have changed; the note says why
    // nothing changed, or is empty.
    void keyChanged(const QString& note);
    void noteChanged(const QString& note);

private:
    void addPositionEntries(QMenu* menu, int position, QAction* before);
    void addAlternatives(QMenu* menu, int position, QAction* before);
    void unlockAll();
    void popUpForFocusedSlot();
    void popUp(QMenu* menu, const QPoint& where);
    void step(const QString& text, const std::function<QString()>& command);

    QWidget& m_window;
    Workbench& m_workbench;
    WorkbenchHistory& m_history;
    QList<SlotRow*> m_rows;
    QList<QAction*> m_entries;
};
