// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PluginLibrary.h"
#include "Workbench.h"

#include <QList>
#include <QMainWindow>

class ByteLineEdit;
class ByteTextEdit;
class Dialogs;
class LinePrinter;
class PeriodChartFactory;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class SlotRow;
class frmCribPlaces;
struct CribPlace;

// The workbench window: it forwards every click to the Workbench and shows
// the Workbench's state in its controls.
class frmVexlore : public QMainWindow {
    Q_OBJECT

public:
    frmVexlore(Dialogs& dialogs, LinePrinter& printer, QWidget* parent = nullptr);

    const Workbench& workbench() const { return m_workbench; }
    // The timer's step, for tests that do not wait a second.
    void tickTimer();

private:
    void createControls();
    void createLayout();
    void createMenus();
    void connectControls();
    void createFileMenu();
    QWidget* createButtonPairs(int firstPair, int lastPair);
    void createKeyboardAccess();
    QList<QWidget*> shiftButtonsByRow(int firstPair, int lastPair) const;

    void loadFile();
    void loadRecord(const WorkbenchRecord& record);
    void saveFile();
    void resetBits();
    void bitSelectionEdited(const QString& text);
    void messageEdited();
    void noteRefusal(const QString& note);
    void shiftPosition(int position, int direction);
    void applyDigits();
    void startOver();
    void skipSet();
    void reverse();
    void transpositionCode();
    void transpositionDecode();
    void printMessage();
    void findKeyPeriod();
    void choosePeriod(int period);
    void suggestShifts();
    QRect slotRowsOnScreen() const;
    void placeKnownText();
    void useCribPlace(const CribPlace& place);

    // Each show step touches only the controls whose value changed, so that a
    // click on a long message costs no more than what it changes.
    void showState();
    void showMessage();
    void showSlots();
    void showCounters();
    void showCounts();
    void showBitSelection();
    // An empty note clears the status bar, so an old refusal does not linger.
    void showNote(const QString& note);

    Workbench m_workbench;
    Dialogs& m_dialogs;
    LinePrinter& m_printer;

    SlotRow* m_firstRow = nullptr;
    SlotRow* m_secondRow = nullptr;
    QList<ByteLineEdit*> m_slots;
    QList<QLabel*> m_counters;
    QList<QPushButton*> m_plusButtons;
    QList<QPushButton*> m_minusButtons;
    ByteTextEdit* m_message = nullptr;
    QByteArray m_shownMessage; // what m_message holds, kept to skip needless refills
    QComboBox* m_bits = nullptr;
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
    QAction* m_findPeriod = nullptr;
    QAction* m_suggestShifts = nullptr;
    // The chart window and the library it lives in are opened on first use,
    // to keep start-up quick.
    PluginLibrary m_chartLibrary{QStringLiteral("vexlab-charts")};
    PeriodChartFactory* m_chartFactory = nullptr;
    QWidget* m_periodChart = nullptr;
    QAction* m_placeKnownText = nullptr;
    frmCribPlaces* m_cribPlaces = nullptr; // made on first use
};
