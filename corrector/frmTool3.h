// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Corrector.h"

#include <QMainWindow>

class ByteLineEdit;
class ByteTextEdit;
class Dialogs;
class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class frmInfo;

// The corrector window: it forwards every click to the Corrector and shows
// the Corrector's state in its boxes.
class frmTool3 : public QMainWindow {
    Q_OBJECT

public:
    explicit frmTool3(Dialogs& dialogs, QWidget* parent = nullptr);

    const Corrector& corrector() const { return m_corrector; }

private:
    void createControls();
    void createMenu();
    void createLayout();
    void connectControls();
    void createFileMenu();

    void nudge(int step);
    void loadFile();
    void loadRecord(const TextRecord& record);
    void saveFile();
    void showInfo();
    void noteRefusal(const QString& note);
    void showStripCursor();

    Corrector m_corrector;
    Dialogs& m_dialogs;

    QScrollArea* m_stripArea = nullptr;
    ByteLineEdit* m_strip = nullptr;
    ByteLineEdit* m_nudgedCharacter = nullptr;
    QPushButton* m_plus = nullptr;
    QPushButton* m_minus = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    ByteTextEdit* m_text = nullptr;
    QMenu* m_about = nullptr;
    QAction* m_aboutInfo = nullptr;
    frmInfo* m_info = nullptr;
};
