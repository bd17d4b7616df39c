// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NamedButton.h"

#include <QPushButton>
#include <QShortcut>

// Makes push buttons with a name for the program and a caption for screen readers, and can colour
// them or let Return click them.
QPushButton* createNamedButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption.trimmed());
    return button;
}

QPushButton* createColouredButton(const QString& name, const QString& caption, const QColor& colour)
{
    QPushButton* button = createNamedButton(name, caption);
    // Changes a copy of the button's own palette, so its other colours stay.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    return button;
}

void clickOnReturnWhenFocused(QPushButton* button)
{
    button->setAutoDefault(false);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), button);
        // Limits the keys to the button that has the focus; a window-wide shortcut would take
        // Return from the list beside it.
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}
