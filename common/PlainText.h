// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts as ordinary text files hold them, for Import Text and Export Text.
//
// A file is read as UTF-16 when it begins with a UTF-16 byte-order mark
// (little- or big-endian), as UTF-8 when it is valid UTF-8, otherwise as
// Windows-1252 bytes as they are; LF and CR LF line ends both become CR LF. A file is
// written as the multi-line box shows the text (control codes as their
// pictures, CR LF as a line break), in UTF-8 with CR LF line breaks, so that
// writing a text and reading it back gives every code exactly.
namespace PlainText {

struct Imported {
    QByteArray text;
    QString refusal; // empty when every character has a code
    bool ok() const { return refusal.isEmpty(); }
};

Imported fromFileBytes(QByteArrayView bytes);
QByteArray toFileBytes(const QByteArray& text);

}
