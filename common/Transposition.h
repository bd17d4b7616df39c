// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// The transposition layer of the cipher family: one step riffles the first
// half of a text with its second half, first half first.
namespace Transposition {

// A text of odd length gets a "." appended first, so the halves are equal.
// K L M N O becomes K N L O M .
QByteArray code(const QByteArray& text);

// The characters at odd positions, then those at even positions. It undoes
// code() exactly on a text of even length; it removes no pad.
QByteArray decode(const QByteArray& text);

}
