// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Corrector.h"
#include "TextWindow.h"

class ByteLineEdit;
class QPushButton;
class QScrollArea;

// The corrector window: it forwards every click to the Corrector and shows
// the Corrector's state in its boxes.
class frmTool3 : public TextWindow {
    Q_OBJECT

public:
    explicit frmTool3(Dialogs& dialogs, QWidget* parent = nullptr);

    const Corrector& corrector() const { return m_corrector; }

private:
    void createControls();
    void createLayout();
    void connectControls();

    void nudge(int step);
    void loadFile() override;
    void loadRecord(const TextRecord& record);
    void saveFile() override;
    QByteArray currentText() const override { return m_corrector.text(); }
    void showImportedText(const QByteArray& text) override { loadRecord({text}); }
    void showStripCursor();

    Corrector m_corrector;

    QScrollArea* m_stripArea = nullptr;
    ByteLineEdit* m_strip = nullptr;
    ByteLineEdit* m_nudgedCharacter = nullptr;
    QPushButton* m_plus = nullptr;
    QPushButton* m_minus = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
};
