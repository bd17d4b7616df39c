// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How a byte text is shown in a text box and read back from it, so that
// bytes -> box -> bytes is always the identity.
//
// A multi-line box shows the pair CR LF as a line break and a TAB as a tab;
// every other control code (0 to 31 and 127, a lone CR or LF included) shows
// as its Unicode control picture. A single-line box shows every control code
// as its picture. In both, each of the five codes the code page leaves
// unassigned shows as a picture of its own.
namespace ByteText {

enum class Box { MultiLine, SingleLine };

// What a box says when it refuses a character without a code.
QString refusedCharacterNote();

QString toDisplay(const QByteArray& bytes, Box box);

// The bytes of a box's text, or nothing when a character has no code.
std::optional<QByteArray> fromDisplay(QStringView text, Box box);

// Whether one character of a box's text stands for a code of its own.
bool isMappable(QChar ch, Box box);

// Text from outside (pasted, or committed by an input method) as the box
// shows the codes it stands for: each control character the box shows as a
// picture becomes that picture, an unassigned code's character too. In a multi-line box CR LF, a lone LF (a line
// break as typed) and TAB stay as they are.
QString withControlPictures(QStringView text, Box box);

}
