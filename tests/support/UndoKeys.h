// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

// The text box's own undo and redo keys, pressed on the box.
namespace UndoKeys {

inline void undo(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

inline void redo(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

inline void redoWithY(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
}

}
