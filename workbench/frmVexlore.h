// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Workbench.h"

#include <QList>
#include <QMainWindow>
#include <memory>

class AnalysisController;
class BitStrengthBox;
class ByteLineEdit;
class ByteTextEdit;
class Dialogs;
class EditMenu;
class LinePrinter;
class QLabel;
class PrintMenu;
class QPushButton;
class QTimer;
class ShiftButtons;
class SlotRow;
class WorkbenchHistory;
class WorkbenchView;

// The workbench window: it forwards every click to the Workbench and shows
// the Workbench's state in its controls.
class frmVexlore : public QMainWindow {
    Q_OBJECT

public:
    frmVexlore(Dialogs& dialogs, LinePrinter& printer, QWidget* parent = nullptr);
    ~frmVexlore() override;

    const Workbench& workbench() const { return m_workbench; }
    // The timer's step, for tests that do not wait a second.
    void tickTimer();

private:
    void createControls();
    void createToolTips();
    void createLayout();
    void connectControls();
    void createFileMenu();
    void createEditMenu();
    void createHelpMenu();
    void createKeyboardAccess();

    void loadFile();
    void loadRecord(const WorkbenchRecord& record);
    void saveFile();
    void resetBits();
    void bitSelectionEdited(const QString& text);
    void messageEdited();
    void slotEdited(int slot, const QByteArray& text);
    void noteRefusal(const QString& note);
    void shiftPosition(int position, int direction);
    void applyDigits();
    void runWindowCommand(const QString& name, void (Workbench::*command)());
    void transpose(const QString& name, QString (Workbench::*step)());

    void createAnalysisMenu();

    void showKey(const QString& note);
    // An empty note clears the status bar, so an old refusal does not linger.
    void showNote(const QString& note);
    // After Undo or Redo, every control that shows what a step can change.
    void showPutBackState();

    Workbench m_workbench;
    WorkbenchHistory* m_history = nullptr;
    std::unique_ptr<WorkbenchView> m_view;
    Dialogs& m_dialogs;
    LinePrinter& m_printer;
    PrintMenu* m_printMenu = nullptr;

    SlotRow* m_firstRow = nullptr;
    SlotRow* m_secondRow = nullptr;
    QList<ByteLineEdit*> m_slots;
    ShiftButtons* m_leftShifts = nullptr;
    ShiftButtons* m_rightShifts = nullptr;
    ByteTextEdit* m_message = nullptr;
    BitStrengthBox* m_bits = nullptr;
    ByteLineEdit* m_bitsEdit = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_resetBits = nullptr;
    QPushButton* m_code = nullptr;
    QPushButton* m_decode = nullptr;
    QPushButton* m_skipSet = nullptr;
    QPushButton* m_startOver = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_reverse = nullptr;
    QLabel* m_transpositionCount = nullptr;
    QLabel* m_skipCaption = nullptr;
    QLabel* m_skipCount = nullptr;
    QTimer* m_timer = nullptr;
    AnalysisController* m_analysis = nullptr;
    EditMenu* m_editMenu = nullptr;
};
