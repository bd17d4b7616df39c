// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CipherTool.h"
#include "TextWindow.h"

class LinePrinter;
class QCheckBox;
class QLabel;
class PrintMenu;
class QPushButton;

// The cipher tool window: it forwards every click to the CipherTool and shows
// the CipherTool's text and bit strength.
class frmTarvik : public TextWindow {
    Q_OBJECT

public:
    frmTarvik(Dialogs& dialogs, LinePrinter& printer, QWidget* parent = nullptr);

    const CipherTool& cipherTool() const { return m_tool; }

private:
    void createControls();
    void createLayout();
    void connectControls();

    void cipherText();
    void decipherText();
    void loadFile() override;
    void loadRecord(const KeyedTextRecord& record);
    void saveFile() override;
    QByteArray currentText() const override { return m_tool.text(); }
    void showImportedText(const QByteArray& text) override { loadRecord({text, 0}); }
    void eraseText();
    // After Cipher or Decipher: the new text, or why nothing changed.
    void showKeyedResult(const QString& refusal, qint16 strengthBefore);

    // The text and strength a command left, as one step of the box's undo.
    void showChange(qint16 strengthBefore);
    void showBitStrength();
    int columnWidthFor(int strengthWidth) const;

    CipherTool m_tool;
    LinePrinter& m_printer;
    PrintMenu* m_printMenu = nullptr;

    QWidget* m_column = nullptr;
    QLabel* m_bit = nullptr;
    QLabel* m_enc = nullptr;
    QCheckBox* m_double = nullptr;
    QPushButton* m_cipher = nullptr;
    QPushButton* m_decipher = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_erase = nullptr;
};
