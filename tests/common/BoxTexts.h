// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ByteText.h"
#include "ByteTextEdit.h"

#include <QRandomGenerator>
#include <QTextDocument>

// What the document shows, read back as bytes.
inline QByteArray shownBytes(const ByteTextEdit& box)
{
    return ByteText::fromDisplay(box.document()->toRawText(), ByteText::Box::MultiLine)
        .value_or(QByteArrayLiteral("(a character without a code)"));
}

// Random bytes, a tenth of them CR and a tenth LF, so that line breaks of
// every kind turn up.
inline QByteArray randomText(QRandomGenerator& random, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (auto& b : bytes) {
        const int pick = random.bounded(10);
        b = char(pick == 0 ? '\r' : pick == 1 ? '\n' : random.bounded(256));
    }
    return bytes;
}
