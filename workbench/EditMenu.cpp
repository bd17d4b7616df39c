// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

EditMenu::EditMenu(QMainWindow* window, QUndoStack* history) : QObject(window)
{
    auto* menu = new QMenu(QStringLiteral("&Edit"), window);
    menu->setObjectName(QStringLiteral("mnuEdit"));
    QMenuBar* bar = window->menuBar();
    bar->insertMenu(bar->actions().value(1), menu);

    m_undo = history->createUndoAction(menu, QStringLiteral("&Undo"));
    m_undo->setObjectName(QStringLiteral("mnuUndo"));
    m_undo->setShortcuts(QKeySequence::Undo);
    m_undo->setStatusTip(QStringLiteral("Takes back the last step that changed the workbench."));
    m_redo = history->createRedoAction(menu, QStringLiteral("&Redo"));
    m_redo->setObjectName(QStringLiteral("mnuRedo"));
    m_redo->setStatusTip(QStringLiteral("Does again the last step that Undo took back."));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redoKeys.contains(key))
            redoKeys << key;
    }
    m_redo->setShortcuts(redoKeys);
    menu->addAction(m_undo);
    menu->addAction(m_redo);
}

void EditMenu::claimShortcutsIn(QWidget* box)
{
    box->installEventFilter(this);
}

// Declining the shortcut override lets the window's shortcut fire; a key
// press that still arrives (the entry is disabled: nothing to undo) is
// taken here, so it does not reach the box's own undo either.
bool EditMenu::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!key || !isShortcut(*static_cast<QKeyEvent*>(event)))
        return QObject::eventFilter(watched, event);
    event->setAccepted(event->type() == QEvent::KeyPress);
    return true;
}

bool EditMenu::isShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    return m_undo->shortcuts().contains(pressed) || m_redo->shortcuts().contains(pressed);
}
