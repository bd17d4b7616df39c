// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMainWindow;
class QUndoStack;

// The Edit menu: Undo and Redo of a history, their entries naming the step
// ("Undo #12 Minus"), on Ctrl+Z and on Ctrl+Shift+Z or Ctrl+Y.
class EditMenu : public QObject {
    Q_OBJECT

public:
    // The menu goes after the File menu; Alt+E opens it.
    EditMenu(QMainWindow* window, QUndoStack* history);

    QAction* undoAction() const { return m_undo; }
    QAction* redoAction() const { return m_redo; }

    // A text box takes Ctrl+Z for its own undo; in these boxes the keys
    // reach the menu's entries instead, so there is one history for typing
    // and commands alike.
    void claimShortcutsIn(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isShortcut(const QKeyEvent& key) const;

    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};
