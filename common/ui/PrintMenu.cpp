// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintMenu.h"

#include "DialogEntry.h"
#include "WindowMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

// Adds the preview and PDF entries to the window's File menu and ties them to the same listing
// commands that print() uses, so all three work from one listing source and one printer. The
// window owns this object, which keeps the commands alive while the entries can be chosen.
PrintMenu::PrintMenu(QMainWindow* window, Dialogs& dialogs, LinePrinter& printer, ListingCommands::Listing listing,
                     const QString& pdfName)
    : QObject(window), m_commands(dialogs, printer, std::move(listing), pdfName)
{
    QMenu* menu = windowMenu(window, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    menu->addSeparator();
    m_preview = menu->addAction(QStringLiteral("Print Pre&view..."));
    m_preview->setObjectName(QStringLiteral("mnuPrintPreview"));
    m_preview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_preview->setStatusTip(QStringLiteral("Shows the pages that Print prints, before printing them."));
    m_export = menu->addAction(QStringLiteral("Export P&DF..."));
    m_export->setObjectName(QStringLiteral("mnuExportPdf"));
    m_export->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    m_export->setStatusTip(QStringLiteral("Writes the pages that Print prints to a PDF file."));

    // Both commands run from the event loop, after the triggering call has returned.
    connectDialogEntry(m_preview, this, [this] { m_commands.preview(); });
    connectDialogEntry(m_export, this, [this] { m_commands.exportPdf(); });
}
