// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

namespace Numbers {

// Rounds to the nearest whole number, a value exactly halfway going to the
// even neighbour (2.5 -> 2, 3.5 -> 4, -1.5 -> -2).
double roundHalfEven(double value);

// The number a text begins with: blanks, tabs and line feeds are skipped
// wherever they stand, then an optional sign, digits and an optional fraction
// after a period are taken up to the first character that cannot continue
// them. A text that does not begin with a number gives 0.
double leadingNumber(QByteArrayView text);

}
