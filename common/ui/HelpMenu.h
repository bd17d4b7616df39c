// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProgramHelp.h"

#include <QObject>

class Dialogs;
class QMainWindow;
class QWidget;

// The Help menu's entries: Handbook (F1) opens the handbook at the program's
// chapter in the desktop's viewer of web pages, About <program> names its
// version, licence and purpose, and About Qt. They go at the end of the
// window's Help menu, which is added to its menu bar if it has none.
class HelpMenu : public QObject {
    Q_OBJECT

public:
    // A handbook that is missing or cannot be shown is reported through `dialogs`.
    HelpMenu(QMainWindow* window, Dialogs& dialogs, const QString& program);

private:
    void openHandbook();
    void showAbout();

    QWidget* m_window;
    Dialogs& m_dialogs;
    ProgramHelp m_program;
};
