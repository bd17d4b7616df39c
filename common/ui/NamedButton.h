// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QColor;
class QPushButton;
class QWidget;

// A push button with its control name and caption; screen readers read the
// caption, without the blanks some captions carry.
// A button made inside its parent does not first set itself up as a window
// of its own, which saves memory and time when a window holds many of them.
QPushButton* createNamedButton(const QString& name, const QString& caption, QWidget* parent = nullptr);
// The same, drawn in a background colour of its own.
QPushButton* createColouredButton(const QString& name, const QString& caption, const QColor& colour);

// For a dialog's button kept from being its default one (Return in a list
// beside it acts already, and a default button would act a second time):
// Return and Enter still click it while it has the focus, as Space does.
void clickOnReturnWhenFocused(QPushButton* button);
