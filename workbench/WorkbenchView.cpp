// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkbenchView.h"

#include "BitStrengthBox.h"
#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "SlotRow.h"
#include "Workbench.h"

#include <QLabel>

namespace {

// Copies the workbench's values into the window's controls and skips those that already show them.
// For the message box the last shown bytes are kept in m_shownMessage and compared with the
// workbench's message; typedMessage() must refresh that copy after typing, or the next
// showMessage() would compare against outdated bytes. After Undo or Redo, showPutBackState()
// covers the bit selection too, which showState() leaves out.
void setTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

}

WorkbenchView::WorkbenchView(const Workbench& workbench, const Controls& controls)
    : m_workbench(workbench), m_controls(controls)
{
}

const QByteArray& WorkbenchView::typedMessage()
{
    // Noting the typed bytes as shown keeps showMessage() from refilling the box with the text the
    // user has just typed there.
    m_shownMessage = m_controls.message->bytes();
    return m_shownMessage;
}

void WorkbenchView::showState(Refill refill)
{
    showMessage(refill);
    showSlots();
    showCounters();
    showCounts();
}

void WorkbenchView::showMessage(Refill refill)
{
    // The copy is compared, so the box's own text need not be read out on every click.
    if (m_workbench.message() == m_shownMessage)
        return;
    m_shownMessage = m_workbench.message();
    if (refill == Refill::AtChange)
        m_controls.message->showBytesAtChange(m_shownMessage);
    else
        m_controls.message->setBytes(m_shownMessage);
}

void WorkbenchView::showSlots()
{
    m_controls.firstRow->showSlots(m_workbench);
    m_controls.secondRow->showSlots(m_workbench);
}

void WorkbenchView::showCounters()
{
    m_controls.firstRow->showCounters(m_workbench);
    m_controls.secondRow->showCounters(m_workbench);
}

void WorkbenchView::showCounts()
{
    setTextIfChanged(m_controls.skipCount, QString::number(m_workbench.skipCount()));
    setTextIfChanged(m_controls.transpositionCount, m_workbench.transpositionShown()
                                                        ? QString::number(m_workbench.transpositionCount())
                                                        : QString());
}

void WorkbenchView::showBitSelection()
{
    m_controls.bitSelection->showBytes(m_workbench.bitSelection());
}

void WorkbenchView::showPutBackState()
{
    if (m_controls.bitSelection->byteEdit()->bytes() != m_workbench.bitSelection())
        showBitSelection();
    showState(Refill::AtChange);
}
