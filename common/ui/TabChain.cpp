// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TabChain.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

// Walks the list once, making text boxes pass Tab on and linking each control to its predecessor.
void setTabChain(const QList<QWidget*>& controls)
{
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (auto* box = qobject_cast<QPlainTextEdit*>(controls[i]))
            box->setTabChangesFocus(true);
        else if (auto* richBox = qobject_cast<QTextEdit*>(controls[i]))
            richBox->setTabChangesFocus(true);
        // For A, B, C this links A to B, then B to C; Qt needs the pairs in that order.
        if (i > 0)
            QWidget::setTabOrder(controls[i - 1], controls[i]);
    }
}
