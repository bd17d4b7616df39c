// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// Signs that a file is of the other kind than the command reading it takes:
// a plain text file given to Load, or a record file given to Import Text.
// Reading goes on by its own rule either way; a sign only earns the user a
// note.
namespace PlainTextSigns {

enum class Sign {
    None,
    // The message's length field claims more characters than the bytes hold.
    LengthPastEnd,
    // The bytes go on after the message, and all of them, the length field
    // included, read as text, the length field as two printable characters:
    // a record's number fields or a ciphertext would hold control codes or
    // bytes no text file has.
    TextAfterMessage,
};

// Why the bytes given to Load are most likely plain text, or Sign::None.
Sign ofRecordBytes(QByteArrayView bytes);

// Whether the bytes are exactly one record of one of the three shapes.
bool isRecord(QByteArrayView bytes);

// Whether the bytes read as an ordinary text file: UTF-8 (a character cut
// short at the end allowed) or Windows-1252 holding no control code but TAB,
// LF, FF and CR, and none of the codes Windows-1252 leaves unassigned.
bool readAsText(QByteArrayView bytes);

}
