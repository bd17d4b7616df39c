// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextWindow.h"

#include "ByteTextEdit.h"
#include "HelpMenu.h"
#include "ProgramIcon.h"
#include "TextFileMenu.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>

// Builds the shared parts of a window around one text box. The constructor makes the box, the File
// menu and the status bar; a derived class then connects its own Load and Save buttons and asks
// for the About and Help menus. Commands come back to the derived class through the virtual
// functions for loading, saving, importing and exporting.
FileDialogSetup TextWindow::cipherFileOpen()
{
    return {QStringLiteral("File Open"), QStringLiteral("Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*"),
            QStringLiteral("*.txt"), QStringLiteral("*.txt")};
}

FileDialogSetup TextWindow::fileSave(const QString& initialName, const QString& extension)
{
    return {QStringLiteral("File Save"), QStringLiteral("*.*"), initialName, extension};
}

TextWindow::TextWindow(const QString& programName, Dialogs& dialogs, FileDialogs fileDialogs, QWidget* parent)
    : QMainWindow(parent), m_programName(programName), m_dialogs(dialogs), m_fileDialogs(std::move(fileDialogs))
{
    setWindowIcon(programIcon(programName));
    createTextBox();
    // The lambdas put off the virtual calls until a command is chosen; during this constructor the
    // derived class does not exist yet, and the functions are still pure.
    new TextFileMenu(
        this, m_dialogs, [this] { return currentText(); },
        [this](const QByteArray& text) { showImportedText(text); });
    // The first call creates the status bar, so the layout has its place from the start and does
    // not shift at the first note.
    statusBar();
}

void TextWindow::createTextBox()
{
    m_text = new ByteTextEdit;
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setAccessibleName(QStringLiteral("Text"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_text, &ByteTextEdit::characterRefused, this, &TextWindow::noteRefusal);
    // Redo is Ctrl+Shift+Z on this desktop; Ctrl+Y, the other usual key,
    // redoes too. Where the desktop gives the box Ctrl+Y itself, the box
    // redoes and this shortcut stays silent.
    auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), m_text, nullptr, nullptr, Qt::WidgetShortcut);
    connect(redo, &QShortcut::activated, m_text, &ByteTextEdit::redo);
}

void TextWindow::connectFileButtons(QPushButton* load, QPushButton* save)
{
    // Setting a button's text replaces its shortcut, so the buttons need their final text before
    // this call.
    load->setShortcut(QKeySequence::Open);
    save->setShortcut(QKeySequence::Save);
    connect(load, &QPushButton::clicked, this, [this] { loadFile(); });
    connect(save, &QPushButton::clicked, this, [this] { saveFile(); });
}

void TextWindow::createAboutMenu(std::function<QDialog*()> makeWindow)
{
    m_makeInformation = std::move(makeWindow);
    QMenu* about = menuBar()->addMenu(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QAction* info = about->addAction(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("mnuAboutinfo"));
    info->setStatusTip(QStringLiteral("Shows the program's information window."));
    connect(info, &QAction::triggered, this, &TextWindow::showInformation);
}

// The window is not modal: the program stays usable while it is open.
void TextWindow::showInformation()
{
    // The pointer is kept for later choices, so the dialog must not delete itself when closed.
    if (!m_information)
        m_information = m_makeInformation();
    m_information->show();
    // show() does nothing for a window already open behind others, so it is also brought to the
    // front and given the focus.
    m_information->raise();
    m_information->activateWindow();
}

void TextWindow::createHelpMenu()
{
    new HelpMenu(this, m_dialogs, m_programName);
}

void TextWindow::noteRefusal(const QString& note)
{
    showStatusNote(this, note);
}
