// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFileMenu.h"

#include "DialogEntry.h"
#include "Dialogs.h"
#include "PlainTextFile.h"
#include "StatusNote.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds a File menu whose two commands move plain text between files and the program, through
// callbacks given at construction. Import asks for a path, reads the file and hands the bytes to
// the sink; export asks for a path first and only then fetches the text from the source. A
// cancelled dialog ends either command silently, and errors go to the shared dialogs.
const QString kTextFilter = QStringLiteral("Text Files(*.txt)|*.txt|All Files(*.*)|*.*");

FileDialogSetup importSetup()
{
    return {QStringLiteral("Import Text"), kTextFilter, QStringLiteral("*.txt"), QStringLiteral("txt")};
}

FileDialogSetup exportSetup()
{
    return {QStringLiteral("Export Text"), kTextFilter, QStringLiteral("*.txt"), QStringLiteral("txt")};
}

}

// The window is the parent: it deletes this object with itself, and importText casts it back for
// the status note. The dialogs are held by reference and must outlive the menu.
TextFileMenu::TextFileMenu(QMainWindow* window, Dialogs& dialogs, TextSource currentText, TextSink importedText)
    : QObject(window), m_dialogs(dialogs), m_currentText(std::move(currentText)),
      m_importedText(std::move(importedText))
{
    auto* menu = new QMenu(QStringLiteral("&File"), window);
    menu->setObjectName(QStringLiteral("mnuFile"));
    QMenuBar* bar = window->menuBar();
    // In an empty menu bar value(0) is a null action, and insertMenu then appends; otherwise the
    // menu goes before the first one.
    bar->insertMenu(bar->actions().value(0), menu);

    // Ctrl+O, Ctrl+S and Ctrl+P belong to the Load, Save and Print buttons.
    m_import = menu->addAction(QStringLiteral("&Import Text..."));
    m_import->setObjectName(QStringLiteral("mnuImportText"));
    m_import->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    m_import->setStatusTip(QStringLiteral("Reads a plain text file in place of the text."));
    m_export = menu->addAction(QStringLiteral("&Export Text..."));
    m_export->setObjectName(QStringLiteral("mnuExportText"));
    m_export->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_export->setStatusTip(QStringLiteral("Writes the text to a plain text file."));

    connectDialogEntry(m_import, this, [this] { importText(); });
    connectDialogEntry(m_export, this, [this] { exportText(); });
}

void TextFileMenu::importText()
{
    const auto path = m_dialogs.openFile(importSetup());
    if (!path)
        return;
    const auto imported = PlainTextFile::importText(*path);
    // On failure the sink is not called, so the program keeps its present text.
    if (!imported.ok()) {
        m_dialogs.showError(imported.error);
        return;
    }
    m_importedText(imported.record);
    if (!imported.note.isEmpty())
        showStatusNote(qobject_cast<QMainWindow*>(parent()), imported.note);
}

void TextFileMenu::exportText()
{
    const auto path = m_dialogs.saveFile(exportSetup());
    if (!path)
        return;
    const QString error = PlainTextFile::exportText(*path, m_currentText());
    if (!error.isEmpty())
        m_dialogs.showError(error);
}
