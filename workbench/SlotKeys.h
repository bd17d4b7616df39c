// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class ByteLineEdit;

// The arrow keys step between the display slots: Left and Right to the slot
// before and after (from slot 32 on to 33), Up and Down to the slot in the
// other row. A slot holds one character, so the keys have nothing to move
// inside a box.
class SlotKeys : public QObject {
    Q_OBJECT

public:
    SlotKeys(const QList<ByteLineEdit*>& slotBoxes, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<ByteLineEdit*> m_slots;
};
