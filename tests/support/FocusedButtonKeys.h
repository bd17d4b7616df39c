// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QTest>

#include <functional>

// Presses Return, then Enter, on a button that has the focus in its active
// window; after each press, afterPress checks what the press did.
inline void pressReturnAndEnterOnFocused(QPushButton* button, const std::function<void()>& afterPress)
{
    QWidget* window = button->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        button->setFocus();
        QVERIFY(button->hasFocus());
        QTest::keyClick(button, key);
        afterPress();
        if (QTest::currentTestFailed())
            return;
    }
}
