// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The names and captions of the workbench's repeated controls, and where the
// shift buttons stand: five column pairs, positions counting down each pair.
namespace ControlNames {

QString slotName(int slot);
QString counterName(int position);
QString plusButtonName(int position);
QString minusButtonName(int position);
QString plusCaption(int position);
QString minusCaption(int position);

// 0 and 1 stand left of the message, 2 to 4 right of it.
int buttonColumnPair(int position);
int buttonRow(int position);

}
