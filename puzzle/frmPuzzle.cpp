// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmPuzzle.h"

#include "ByteTextEdit.h"
#include "NamedButton.h"
#include "RecordFile.h"
#include "StateUndoItem.h"
#include "TabChain.h"
#include "frmPuzinfo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr QSize kButtonSize(160, 56);
}

// The buttons must exist before the layout places them and the connections use them, so
// createControls runs first. The puzzle keeps its own text and ready flag; the text box is brought
// in line with them after each command.
frmPuzzle::frmPuzzle(RandomSource& random, Dialogs& dialogs, QWidget* parent)
    : TextWindow(QStringLiteral("puzzle"), dialogs, {cipherFileOpen(), fileSave(QStringLiteral("Puzzle"))}, parent),
      m_puzzle(random)
{
    setObjectName(QStringLiteral("frmPuzzle"));
    setWindowTitle(QStringLiteral("128 Bit Cipher Puzzle Maker"));
    createControls();
    createLayout();
    createAboutMenu([this] { return new frmPuzinfo(this); });
    createHelpMenu();
    connectControls();
}

void frmPuzzle::createControls()
{
    m_cipher = createColouredButton(QStringLiteral("cmdCipher"), QStringLiteral("Cipher Text"), QColor(0x9c, 0xd9, 0x8f));
    m_save = createColouredButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), QColor(0x8f, 0xbc, 0xe6));
    m_load = createColouredButton(QStringLiteral("cmdLoad"), QStringLiteral("Load File"), QColor(0xf2, 0xd3, 0x6b));
    m_erase = createColouredButton(QStringLiteral("cmdErase"), QStringLiteral("Erase Text"), QColor(0xf0, 0x9a, 0x8c));
    // A minimum, not a fixed size: a longer caption or larger font can still widen a button.
    for (QPushButton* button : {m_cipher, m_save, m_load, m_erase})
        button->setMinimumSize(kButtonSize);
    m_cipher->setToolTip(QStringLiteral("Enciphers the text once with a random 16-digit key."));
    m_save->setToolTip(QStringLiteral("Saves the text to a file."));
    m_load->setToolTip(QStringLiteral("Loads a text from a file."));
    m_erase->setToolTip(QStringLiteral("Empties the text, so that Cipher Text works again."));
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
    page->addWidget(textBox(), 1);
    setCentralWidget(central);
    setTabChain({m_cipher, m_save, m_load, m_erase, textBox()});
}

void frmPuzzle::connectControls()
{
    connect(m_cipher, &QPushButton::clicked, this, &frmPuzzle::cipherText);
    connect(m_erase, &QPushButton::clicked, this, &frmPuzzle::eraseText);
    connectFileButtons(m_load, m_save);
    // Carries the user's edits into the puzzle. Without it, Cipher Text and Save would work on the
    // text from before the typing.
    connect(textBox(), &ByteTextEdit::bytesEdited, this, [this] { m_puzzle.editText(textBox()->bytes()); });
}

void frmPuzzle::cipherText()
{
    // Read before the command, because a successful one clears the flag and the undo step needs
    // the earlier value.
    const bool readyBefore = m_puzzle.ready();
    const QString refusal = m_puzzle.cipherText();
    if (!refusal.isEmpty())
        noteRefusal(refusal);
    // Also runs after a refusal; text and flag are then as they were, so there is nothing to
    // record.
    showChange(readyBefore);
}

// Empties the text and sets the flag in one undo step. With an already empty text after a Cipher
// Text, the flag alone can differ.
void frmPuzzle::eraseText()
{
    const bool readyBefore = m_puzzle.ready();
    m_puzzle.eraseText();
    showChange(readyBefore);
}

void frmPuzzle::loadFile()
{
    // Without a record, the current text stays as it is.
    if (const auto record = askForRecord(RecordFile::loadTextRecord))
        loadRecord(*record);
}

// Shared by Load File and imported text, so both reach the box and its undo in the same way.
void frmPuzzle::loadRecord(const TextRecord& record)
{
    m_puzzle.load(record);
    // Loading does not touch the flag, so the value before and after is the same and the step
    // differs in its text only.
    showChange(m_puzzle.ready());
}

void frmPuzzle::saveFile()
{
    // Saves the puzzle's own text rather than reading the box, which relies on edits having been
    // passed on as they happen.
    askAndSaveRecord(m_puzzle.record());
}

// A command that changed nothing leaves the box alone, its cursor and its
// scroll position included, and adds no step to its undo.
void frmPuzzle::showChange(bool readyBefore)
{
    // Text and flag must travel together. After Cipher Text the flag goes from true to false;
    // undoing it brings back the plain text and true, so the text can be enciphered again.
    const auto restoreReady = [this](const bool& ready) { m_puzzle.restoreReady(ready); };
    textBox()->replaceBytes(m_puzzle.text(),
                            StateUndoItem<bool>::between(readyBefore, m_puzzle.ready(), restoreReady));
}
