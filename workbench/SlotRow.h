// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

class ByteLineEdit;
class ConfidenceMarks;
class CounterLabel;
class QLabel;
class Workbench;

// One row of 32 display slots under its heading label, with the counter
// labels under the slots. Each slot stands centred under its number in the
// heading, which is drawn in a fixed-pitch font scaled to the row's width.
class SlotRow : public QWidget {
    Q_OBJECT

public:
    // firstSlot is 1 or 33; counters exist up to key position 57, and the
    // last counter of a row runs on under the slots that have none.
    explicit SlotRow(int firstSlot, QWidget* parent = nullptr);

    int firstSlot() const { return m_firstSlot; }
    QLabel* heading() const { return m_heading; }
    const QList<ByteLineEdit*>& slotBoxes() const { return m_slots; }
    const QList<CounterLabel*>& counterLabels() const { return m_counters; }

    // Show the workbench's slots or counters, touching only those that changed.
    void showSlots(const Workbench& workbench);
    void showCounters(const Workbench& workbench);
    // The counters show these marks of the analysis's confidence.
    void setConfidenceMarks(const ConfidenceMarks* marks) { m_marks = marks; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void slotEdited(int slot, const QByteArray& bytes);
    void characterRefused(const QString& note);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();

    int m_firstSlot;
    QLabel* m_heading;
    QList<ByteLineEdit*> m_slots;
    QList<CounterLabel*> m_counters;
    QList<qreal> m_centres; // heading column of each slot's number
    const ConfidenceMarks* m_marks = nullptr;
};
