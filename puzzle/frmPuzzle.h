// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleMaker.h"

#include <QMainWindow>

class ByteTextEdit;
class Dialogs;
class QPushButton;
class RandomSource;
class frmPuzinfo;

// The puzzle maker's window: four buttons left of the text box, each click
// forwarded to the PuzzleMaker and the text box refreshed from it.
class frmPuzzle : public QMainWindow {
    Q_OBJECT

public:
    frmPuzzle(RandomSource& random, Dialogs& dialogs, QWidget* parent = nullptr);

    const PuzzleMaker& puzzle() const { return m_puzzle; }

private:
    void createControls();
    void createLayout();
    void createMenu();
    void connectControls();
    void createFileMenu();

    void cipherText();
    void eraseText();
    void loadFile();
    void loadRecord(const TextRecord& record);
    void saveFile();
    void showInformation();
    void noteRefusal(const QString& note);
    // The text and ready flag a command left, as one step of the box's undo.
    void showChange(bool readyBefore);

    PuzzleMaker m_puzzle;
    Dialogs& m_dialogs;

    QPushButton* m_cipher = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_erase = nullptr;
    ByteTextEdit* m_text = nullptr;
    frmPuzinfo* m_information = nullptr;
};
