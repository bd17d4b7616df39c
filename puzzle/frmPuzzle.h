// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleMaker.h"
#include "TextWindow.h"

class QPushButton;
class RandomSource;

// The puzzle maker's window: four buttons left of the text box, each click
// forwarded to the PuzzleMaker and the text box refreshed from it.
class frmPuzzle : public TextWindow {
    Q_OBJECT

public:
    frmPuzzle(RandomSource& random, Dialogs& dialogs, QWidget* parent = nullptr);

    const PuzzleMaker& puzzle() const { return m_puzzle; }

private:
    void createControls();
    void createLayout();
    void connectControls();

    void cipherText();
    void eraseText();
    void loadFile() override;
    void loadRecord(const TextRecord& record);
    void saveFile() override;
    QByteArray currentText() const override { return m_puzzle.text(); }
    void showImportedText(const QByteArray& text) override { loadRecord({text}); }
    // The text and ready flag a command left, as one step of the box's undo.
    void showChange(bool readyBefore);

    PuzzleMaker m_puzzle;

    QPushButton* m_cipher = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_erase = nullptr;
};
