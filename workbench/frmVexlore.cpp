// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmVexlore.h"

#include "AnalysisController.h"
#include "KeyPositionMenu.h"
#include "BitStrengthBox.h"
#include "BusyPointer.h"
#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "ControlNames.h"
#include "Dialogs.h"
#include "EditMenu.h"
#include "HelpMenu.h"
#include "FileCommands.h"
#include "NamedButton.h"
#include "ProgramIcon.h"
#include "LinePrinter.h"
#include "PrintMenu.h"
#include "RecordFile.h"
#include "ScrollingPage.h"
#include "ShiftButtons.h"
#include "SlotKeys.h"
#include "SlotRow.h"
#include "StatusNote.h"
#include "TabChain.h"
#include "TextFileMenu.h"
#include "WorkbenchHistory.h"
#include "WorkbenchView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kTimerMilliseconds = 1000;

FileDialogSetup loadSetup()
{
    return {QStringLiteral("File Open"),
            QStringLiteral("Text Files(*.txt)|*.txt|Richtext Files(*.rtf)|*.rtf|All Files(*.*)|*.*"),
            QStringLiteral("*.Txt"), QStringLiteral("*.Txt")};
}

FileDialogSetup saveSetup()
{
    return {QStringLiteral("File Save"), QStringLiteral("*.*"), QStringLiteral("Vexlore.rtf"), QStringLiteral("rtf")};
}

QLabel* createLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

}

frmVexlore::frmVexlore(Dialogs& dialogs, LinePrinter& printer, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_printer(printer)
{
    setObjectName(QStringLiteral("frmVexlore"));
    setWindowTitle(QStringLiteral("Vexlore Professional"));
    setWindowIcon(programIcon(QStringLiteral("vexlab")));
    m_history = new WorkbenchHistory(m_workbench, this);
    createControls();
    createToolTips();
    createLayout();
    m_view = std::make_unique<WorkbenchView>(
        m_workbench, WorkbenchView::Controls{m_firstRow, m_secondRow, m_message, m_bits, m_skipCount,
                                             m_transpositionCount});
    createFileMenu();
    createEditMenu();
    createAnalysisMenu();
    createHelpMenu();
    connectControls();
    createKeyboardAccess();
    statusBar();
    // Window load: the prompt is the first bit-selection text.
    m_view->showBitSelection();
    m_timer->start(kTimerMilliseconds);
}

frmVexlore::~frmVexlore() = default;

void frmVexlore::createControls()
{
    m_firstRow = new SlotRow(1);
    m_secondRow = new SlotRow(33);
    m_slots = m_firstRow->slotBoxes() + m_secondRow->slotBoxes();

    m_leftShifts = new ShiftButtons(0, 1);
    m_rightShifts = new ShiftButtons(2, 4);

    m_message = new ByteTextEdit;
    m_message->setObjectName(QStringLiteral("rtfMessage"));
    m_message->setAccessibleName(QStringLiteral("Message"));
    // A ciphertext is often one paragraph of 65,535 characters; leaving out
    // glyph shaping halves the time the box takes to show a new message.
    m_message->setShapingLeftOut(true);

    m_bits = new BitStrengthBox;
    m_bitsEdit = m_bits->byteEdit();

    m_load = createNamedButton(QStringLiteral("cmdLoad"), QStringLiteral("Load File"));
    m_save = createNamedButton(QStringLiteral("cmdSave"), QStringLiteral("Save File"));
    m_apply = createNamedButton(QStringLiteral("cmdApply"), QStringLiteral("Apply Digits and Decipher "));
    m_resetBits = createNamedButton(QStringLiteral("cmdResetBits"), QStringLiteral("Reset Encryption Bits  (Click Second)"));
    m_code = createNamedButton(QStringLiteral("cmdCode"), QStringLiteral("Transposition Code"));
    m_decode = createNamedButton(QStringLiteral("cmdDecode"), QStringLiteral("Transposition Decode"));
    m_skipSet = createNamedButton(QStringLiteral("cmdSettwo"), QStringLiteral("Skip Set"));
    m_startOver = createNamedButton(QStringLiteral("cmdStartOver"), QStringLiteral("Start Over"));
    m_print = createNamedButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    m_reverse = createNamedButton(QStringLiteral("cmdReverse"), QStringLiteral("Reverse"));

    m_transpositionCount = createLabel(this, QStringLiteral("lbltransnumb"), QString());
    m_transpositionCount->setAccessibleDescription(QStringLiteral("Transposition count"));
    m_transpositionCount->setMinimumWidth(60);
    m_skipCaption = createLabel(this, QStringLiteral("lblSkip"), QStringLiteral("Skipped="));
    m_skipCount = createLabel(this, QStringLiteral("lblSkipx"), QStringLiteral("0"));
    m_skipCount->setAccessibleDescription(QStringLiteral("Skip count"));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrTimer"));
}

void frmVexlore::createToolTips()
{
    m_load->setToolTip(QStringLiteral("Loads a message from a file of any program of the suite."));
    m_save->setToolTip(QStringLiteral("Saves the message, the bit strength and the transposition count."));
    m_apply->setToolTip(QStringLiteral("Shifts every character of the message by the counter of its key position."));
    m_resetBits->setToolTip(QStringLiteral("Disarms every chosen key period but the one chosen now."));
    m_code->setToolTip(QStringLiteral("Interleaves the two halves of the message once."));
    m_decode->setToolTip(QStringLiteral("Undoes one Transposition Code."));
    m_skipSet->setToolTip(QStringLiteral("Moves the slots one key period on through the loaded message."));
    m_startOver->setToolTip(QStringLiteral("Brings back the loaded message and sets every count to 0."));
    m_print->setToolTip(QStringLiteral("Prints the message on the default printer."));
    m_reverse->setToolTip(QStringLiteral("Turns the message back to front."));
    m_bits->setToolTip(QStringLiteral("The key length in bits, eight per key digit."));
}

void frmVexlore::createLayout()
{
    // The file row reaches over the message's column: the left panel is only as wide as its
    // buttons, so the window fits a screen 1,366 pixels wide.
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_load);
    fileRow->addWidget(m_save);
    fileRow->addWidget(m_bits);
    fileRow->addStretch(1);

    auto* actions = new QGridLayout;
    actions->addWidget(m_apply, 0, 0);
    actions->addWidget(m_transpositionCount, 0, 1);
    actions->addWidget(m_resetBits, 1, 0);
    actions->addWidget(m_code, 1, 1);
    actions->addWidget(m_decode, 1, 2);
    auto* skipRow = new QHBoxLayout;
    skipRow->addWidget(m_skipCaption);
    skipRow->addWidget(m_skipCount);
    skipRow->addStretch(1);
    actions->addLayout(skipRow, 2, 0);
    actions->addWidget(m_skipSet, 3, 0);
    actions->addWidget(m_startOver, 4, 0);
    actions->addWidget(m_print, 4, 1);
    actions->addWidget(m_reverse, 4, 2);

    auto* lower = new QGridLayout;
    lower->addLayout(fileRow, 0, 0, 1, 2);
    lower->addWidget(m_leftShifts, 1, 0, 2, 1);
    lower->addWidget(m_message, 1, 1);
    lower->addLayout(actions, 2, 1);
    lower->addWidget(m_rightShifts, 1, 2, 2, 1);
    lower->setColumnStretch(1, 1);
    lower->setRowStretch(1, 1);

    auto* central = new QWidget;
    auto* page = new QVBoxLayout(central);
    page->addWidget(m_firstRow);
    page->addWidget(m_secondRow);
    page->addLayout(lower, 1);
    setCentralWidget(new ScrollingPage(central));
}

// Tab goes as the eye reads: the slots, then the left panel, the message with
// its commands, and the right panel, each row by row.
void frmVexlore::createKeyboardAccess()
{
    m_load->setShortcut(QKeySequence::Open);
    m_save->setShortcut(QKeySequence::Save);
    m_print->setShortcut(QKeySequence::Print);

    QList<QWidget*> chain(m_slots.begin(), m_slots.end());
    chain << m_load << m_save << m_bits << m_leftShifts->tabOrder();
    chain << m_message << m_apply << m_resetBits << m_code << m_decode << m_skipSet << m_startOver << m_print
          << m_reverse;
    chain << m_rightShifts->tabOrder();
    setTabChain(chain);
    new SlotKeys(m_slots, this);
}

void frmVexlore::connectControls()
{
    connect(m_load, &QPushButton::clicked, this, &frmVexlore::loadFile);
    connect(m_save, &QPushButton::clicked, this, &frmVexlore::saveFile);
    connect(m_resetBits, &QPushButton::clicked, this, &frmVexlore::resetBits);
    connect(m_bits, &QComboBox::editTextChanged, this, &frmVexlore::bitSelectionEdited);
    connect(m_timer, &QTimer::timeout, this, &frmVexlore::tickTimer);
    connect(m_apply, &QPushButton::clicked, this, &frmVexlore::applyDigits);
    connect(m_startOver, &QPushButton::clicked, this,
            [this] { runWindowCommand(QStringLiteral("Start Over"), &Workbench::startOver); });
    connect(m_skipSet, &QPushButton::clicked, this,
            [this] { runWindowCommand(QStringLiteral("Skip Set"), &Workbench::skipSet); });
    connect(m_reverse, &QPushButton::clicked, this,
            [this] { runWindowCommand(QStringLiteral("Reverse"), &Workbench::reverse); });
    connect(m_code, &QPushButton::clicked, this,
            [this] { transpose(QStringLiteral("Transposition Code"), &Workbench::transpositionCode); });
    connect(m_decode, &QPushButton::clicked, this,
            [this] { transpose(QStringLiteral("Transposition Decode"), &Workbench::transpositionDecode); });
    connect(m_print, &QPushButton::clicked, m_printMenu, &PrintMenu::print);
    connect(m_leftShifts, &ShiftButtons::shiftClicked, this, &frmVexlore::shiftPosition);
    connect(m_rightShifts, &ShiftButtons::shiftClicked, this, &frmVexlore::shiftPosition);
    connect(m_message, &ByteTextEdit::bytesEdited, this, &frmVexlore::messageEdited);
    connect(m_message, &ByteTextEdit::characterRefused, this, &frmVexlore::noteRefusal);
    connect(m_history, &WorkbenchHistory::putBackDone, this, &frmVexlore::showPutBackState);
    connect(m_bitsEdit, &ByteLineEdit::characterRefused, this, &frmVexlore::noteRefusal);
    for (SlotRow* row : {m_firstRow, m_secondRow}) {
        connect(row, &SlotRow::slotEdited, this, &frmVexlore::slotEdited);
        connect(row, &SlotRow::characterRefused, this, &frmVexlore::noteRefusal);
    }
}

void frmVexlore::tickTimer()
{
    m_workbench.tick();
}

// Load clears the applied flag before its dialog opens, even when it brings
// no message: a step of its own, dropped with the history by one that does.
void frmVexlore::loadFile()
{
    if (m_workbench.applied())
        m_history->record(QStringLiteral("Load File"), [this] { m_workbench.clearApplied(); });
    QString note;
    const auto record = askAndLoad(m_dialogs, loadSetup(), RecordFile::loadWorkbenchRecord,
                                   [&note](const QString& loadNote) { note = loadNote; });
    if (!record)
        return;
    loadRecord(*record);
    showNote(note);
}

void frmVexlore::loadRecord(const WorkbenchRecord& record)
{
    m_workbench.load(record);
    m_history->clear();
    m_analysis->forgetMessage();
    m_view->showBitSelection();
    m_view->showState();
    showNote(QString());
}

// Import Text reads a plain text file as Load would read a record holding it.
void frmVexlore::createFileMenu()
{
    new TextFileMenu(
        this, m_dialogs, [this] { return m_workbench.message(); },
        [this](const QByteArray& text) {
            m_workbench.clearApplied();
            loadRecord({text, m_workbench.bitSelection(), 0});
        });
    m_printMenu = new PrintMenu(
        this, m_dialogs, m_printer, [this](LinePrinter& printer) { m_workbench.print(printer); },
        QStringLiteral("Vexlore.pdf"));
}

// The message box keeps no history of its own, and in every box the Undo and
// Redo keys reach the workbench's history, where typing goes.
void frmVexlore::createEditMenu()
{
    m_editMenu = new EditMenu(this, m_history->stack());
    m_message->setOwnUndo(false);
    QList<QWidget*> boxes(m_slots.begin(), m_slots.end());
    boxes << m_message << m_bits << m_bitsEdit;
    for (QWidget* box : boxes)
        m_editMenu->claimShortcutsIn(box);
}

void frmVexlore::createHelpMenu()
{
    new HelpMenu(this, m_dialogs, QStringLiteral("vexlab"));
}

// The analysis windows open clear of the slot rows, where the user sees what
// a step did to them, and of the message's commands; a step may change the
// bit selection as well as the key.
void frmVexlore::createAnalysisMenu()
{
    m_analysis = new AnalysisController(*this, m_workbench, *m_history, m_dialogs);
    m_analysis->keepInSight({m_firstRow, m_secondRow}, {m_apply, m_resetBits, m_code, m_decode, m_skipSet, m_startOver,
                                                         m_print, m_reverse});
    m_analysis->shareEntries({m_editMenu->undoAction(), m_editMenu->redoAction()});
    connect(m_analysis, &AnalysisController::keyChanged, this, [this](const QString& note) {
        m_view->showBitSelection();
        showKey(note);
    });
    connect(m_analysis, &AnalysisController::noteChanged, this, &frmVexlore::showNote);
    m_firstRow->setConfidenceMarks(&m_analysis->confidenceMarks());
    m_secondRow->setConfidenceMarks(&m_analysis->confidenceMarks());
    for (SlotRow* row : {m_firstRow, m_secondRow})
        m_analysis->keyPositionMenu().attach(row);
}

void frmVexlore::saveFile()
{
    askAndSave(m_dialogs, saveSetup(), m_workbench.record());
}

void frmVexlore::resetBits()
{
    m_history->record(QStringLiteral("Reset Encryption Bits"), [this] { m_workbench.resetBits(); });
    m_view->showCounts();
    showNote(QString());
}

// Typing in the box is a run of typing; a pick from the list is a step of its own.
void frmVexlore::bitSelectionEdited(const QString&)
{
    const QString name = QStringLiteral("Bit Strength");
    const auto edit = [this] { m_workbench.setBitSelection(m_bitsEdit->bytes()); };
    if (m_bitsEdit->isModified())
        m_history->recordTyping(name, WorkbenchHistory::kBitStrengthBox, edit);
    else
        m_history->record(name, edit);
}

void frmVexlore::messageEdited()
{
    const QByteArray& typed = m_view->typedMessage();
    m_history->recordTyping(QStringLiteral("Typing in the Message"), WorkbenchHistory::kMessageBox,
                            [this, &typed] { m_workbench.editMessage(typed); });
}

void frmVexlore::slotEdited(int slot, const QByteArray& text)
{
    m_history->recordTyping(QStringLiteral("Typing in Slot %1").arg(slot), WorkbenchHistory::kSlotBox + slot,
                            [this, slot, &text] { m_workbench.editSlot(slot, text); });
}

void frmVexlore::noteRefusal(const QString& note)
{
    showStatusNote(this, note);
}

// A step is named after the button's caption.
void frmVexlore::shiftPosition(int position, int direction)
{
    const QString caption = direction > 0 ? ControlNames::plusCaption(position) : ControlNames::minusCaption(position);
    QString note;
    m_history->record(caption.trimmed(), [&] { note = m_workbench.shift(position, direction); });
    showKey(note);
}

void frmVexlore::applyDigits()
{
    QString note;
    m_history->record(QStringLiteral("Apply"), [this, &note] { note = m_workbench.apply(); });
    m_view->showMessage();
    showNote(note);
}

// Start Over, Skip Set and Reverse: steps that may change the whole window.
void frmVexlore::runWindowCommand(const QString& name, void (Workbench::*command)())
{
    m_history->record(name, [this, command] { (m_workbench.*command)(); });
    m_view->showState();
    showNote(QString());
}

void frmVexlore::transpose(const QString& name, QString (Workbench::*step)())
{
    QString note;
    {
        BusyPointer busy;
        m_history->record(name, [&] { note = (m_workbench.*step)(); });
        m_view->showCounts();
        m_view->showMessage();
    }
    m_view->showSlots();
    showNote(note);
}

void frmVexlore::showKey(const QString& note)
{
    m_view->showSlots();
    m_view->showCounters();
    showNote(note);
}

void frmVexlore::showPutBackState()
{
    m_view->showPutBackState();
    showNote(QString());
}

void frmVexlore::showNote(const QString& note)
{
    if (note.isEmpty())
        statusBar()->clearMessage();
    else
        showStatusNote(this, note);
}
