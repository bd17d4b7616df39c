// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class BitStrengthBox;
class ByteTextEdit;
class QLabel;
class SlotRow;
class Workbench;

// Shows the Workbench's state in the window's controls. Each show step but
// showBitSelection, which sets the box anew, touches only the controls whose
// value changed, so that a click on a long message costs no more than what it
// changes.
class WorkbenchView {
public:
    struct Controls {
        SlotRow* firstRow = nullptr;
        SlotRow* secondRow = nullptr;
        ByteTextEdit* message = nullptr;
        BitStrengthBox* bitSelection = nullptr;
        QLabel* skipCount = nullptr;
        QLabel* transpositionCount = nullptr;
    };

    WorkbenchView(const Workbench& workbench, const Controls& controls);

    // What the user typed into the message box, which the box already shows.
    const QByteArray& typedMessage();

    // A command's new message refills the box; an Undo or Redo changes only
    // the part its step changed and leaves the cursor there.
    enum class Refill { Whole, AtChange };
    void showState(Refill refill = Refill::Whole);
    void showMessage(Refill refill = Refill::Whole);
    void showSlots();
    void showCounters();
    void showCounts();
    void showBitSelection();
    // After Undo or Redo: every control that shows what a step can change.
    // Setting the bit strength box anew would move its cursor, where the
    // user may be typing, so it is set only when its text differs.
    void showPutBackState();

private:
    const Workbench& m_workbench;
    Controls m_controls;
    QByteArray m_shownMessage; // what the message box holds, kept to skip needless refills
};
