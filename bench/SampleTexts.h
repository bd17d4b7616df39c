// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The texts of 65,535 characters, the longest a record holds, that the
// window benchmarks time their commands on.
namespace SampleTexts {

constexpr qsizetype kLength = 65535;

// Words with blanks between them, and a line break after about every
// lineLength characters (none when lineLength is 0).
QByteArray prose(int lineLength);
// Prose-like lines of about 70 characters, enciphered with a 16-digit key:
// the line breaks turn into other control codes, so the ciphertext is one
// paragraph with a blank only here and there.
QByteArray ciphertext();
// One paragraph of letters and digits: a single word the box must break.
QByteArray lineWithoutBlanks();

}
