// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ListingCommands.h"

#include <QObject>

class QAction;
class QMainWindow;

// The File menu's entries of a program that prints: Print Preview...
// (Ctrl+Shift+P) and Export PDF... (Ctrl+Shift+E) show or write the pages
// that Print prints. The window's Print button runs print().
class PrintMenu : public QObject {
    Q_OBJECT

public:
    // The entries go at the end of the window's File menu.
    PrintMenu(QMainWindow* window, Dialogs& dialogs, LinePrinter& printer, ListingCommands::Listing listing,
              const QString& pdfName);

    void print() { m_commands.print(); }

private:
    ListingCommands m_commands;
    QAction* m_preview = nullptr;
    QAction* m_export = nullptr;
};
