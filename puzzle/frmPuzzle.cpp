// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmPuzzle.h"

#include "ByteTextEdit.h"
#include "Dialogs.h"
#include "FileCommands.h"
#include "NamedButton.h"
#include "RecordFile.h"
#include "StateUndoItem.h"
#include "StatusNote.h"
#include "TabChain.h"
#include "TextFileMenu.h"
#include "frmPuzinfo.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr QSize kButtonSize(160, 56);

FileDialogSetup loadSetup()
{
    return {QStringLiteral("File Open"), QStringLiteral("Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*"),
            QStringLiteral("*.txt"), QStringLiteral("*.txt")};
}

FileDialogSetup saveSetup()
{
    return {QStringLiteral("File Save"), QStringLiteral("*.*"), QStringLiteral("Puzzle"), QStringLiteral("txt")};
}

QPushButton* createButton(const QString& name, const QString& caption, const QColor& colour)
{
    auto* button = createNamedButton(name, caption);
    button->setMinimumSize(kButtonSize);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    return button;
}

}

frmPuzzle::frmPuzzle(RandomSource& random, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_puzzle(random), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmPuzzle"));
    setWindowTitle(QStringLiteral("128 Bit Cipher Puzzle Maker"));
    createControls();
    createLayout();
    createMenu();
    createFileMenu();
    connectControls();
    statusBar();
}

void frmPuzzle::createControls()
{
    m_cipher = createButton(QStringLiteral("cmdCipher"), QStringLiteral("Cipher Text"), QColor(0x9c, 0xd9, 0x8f));
    m_save = createButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), QColor(0x8f, 0xbc, 0xe6));
    m_load = createButton(QStringLiteral("cmdLoad"), QStringLiteral("Load File"), QColor(0xf2, 0xd3, 0x6b));
    m_erase = createButton(QStringLiteral("cmdErase"), QStringLiteral("Erase Text"), QColor(0xf0, 0x9a, 0x8c));
    m_load->setShortcut(QKeySequence::Open);
    m_save->setShortcut(QKeySequence::Save);

    m_text = new ByteTextEdit;
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setAccessibleName(QStringLiteral("Text"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void frmPuzzle::createLayout()
{
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_cipher, m_save, m_load, m_erase})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* central = new QWidget;
    auto* page = new QHBoxLayout(central);
    page->addLayout(buttons);
    page->addWidget(m_text, 1);
    setCentralWidget(central);
    setTabChain({m_cipher, m_save, m_load, m_erase, m_text});
}

void frmPuzzle::createMenu()
{
    QMenu* about = menuBar()->addMenu(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QAction* info = about->addAction(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("mnuAboutinfo"));
    connect(info, &QAction::triggered, this, &frmPuzzle::showInformation);
}

void frmPuzzle::connectControls()
{
    connect(m_cipher, &QPushButton::clicked, this, &frmPuzzle::cipherText);
    connect(m_save, &QPushButton::clicked, this, &frmPuzzle::saveFile);
    connect(m_load, &QPushButton::clicked, this, &frmPuzzle::loadFile);
    connect(m_erase, &QPushButton::clicked, this, &frmPuzzle::eraseText);
    connect(m_text, &ByteTextEdit::bytesEdited, this, [this] { m_puzzle.editText(m_text->bytes()); });
    connect(m_text, &ByteTextEdit::characterRefused, this, &frmPuzzle::noteRefusal);
}

void frmPuzzle::cipherText()
{
    const bool readyBefore = m_puzzle.ready();
    const QString refusal = m_puzzle.cipherText();
    if (!refusal.isEmpty())
        noteRefusal(refusal);
    showChange(readyBefore);
}

void frmPuzzle::eraseText()
{
    const bool readyBefore = m_puzzle.ready();
    m_puzzle.eraseText();
    showChange(readyBefore);
}

void frmPuzzle::loadFile()
{
    const auto record = askAndLoad(m_dialogs, loadSetup(), RecordFile::loadTextRecord, statusNotesOf(this));
    if (!record)
        return;
    loadRecord(*record);
}

void frmPuzzle::loadRecord(const TextRecord& record)
{
    m_puzzle.load(record);
    showChange(m_puzzle.ready());
}

// Import Text reads a plain text file as Load would read a record holding it.
void frmPuzzle::createFileMenu()
{
    new TextFileMenu(
        this, m_dialogs, [this] { return m_puzzle.text(); },
        [this](const QByteArray& text) { loadRecord({text}); });
}

void frmPuzzle::saveFile()
{
    askAndSave(m_dialogs, saveSetup(), m_puzzle.record());
}

// One information window, made on first choice and shown again after that.
void frmPuzzle::showInformation()
{
    if (!m_information) {
        m_information = new frmPuzinfo(this);
        m_information->move(geometry().center() - m_information->rect().center());
    }
    m_information->show();
    m_information->raise();
    m_information->activateWindow();
}

void frmPuzzle::noteRefusal(const QString& note)
{
    showStatusNote(this, note);
}

// A command that changed nothing leaves the box alone, its cursor and its
// scroll position included, and adds no step to its undo.
void frmPuzzle::showChange(bool readyBefore)
{
    const auto restoreReady = [this](const bool& ready) { m_puzzle.restoreReady(ready); };
    m_text->replaceBytes(m_puzzle.text(), StateUndoItem<bool>::between(readyBefore, m_puzzle.ready(), restoreReady));
}
