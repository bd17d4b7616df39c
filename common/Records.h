// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The three record shapes of the suite's files. Every shape begins with the
// message, so any program reads the message of any other program's file.
// A text is a length-prefixed string (2 bytes little-endian, then the bytes);
// a number is 2 bytes little-endian two's complement.

struct TextRecord {
    QByteArray message;
    friend bool operator==(const TextRecord&, const TextRecord&) = default;
};

struct KeyedTextRecord {
    QByteArray message;
    qint16 bitStrength = 0;
    friend bool operator==(const KeyedTextRecord&, const KeyedTextRecord&) = default;
};

struct WorkbenchRecord {
    QByteArray message;
    QByteArray bitSelection;
    qint16 transpositionCount = 0;
    friend bool operator==(const WorkbenchRecord&, const WorkbenchRecord&) = default;
};

namespace Records {

// The longest text a length-prefixed string can hold.
constexpr qsizetype kMaxTextLength = 65535;
// The longest record of any shape; a reader never needs more bytes than this.
constexpr qsizetype kMaxRecordSize = 2 + kMaxTextLength + 2 + kMaxTextLength + 2;

// The length of the record's longest text field; it must not pass
// kMaxTextLength for the record to be encoded.
qsizetype longestText(const TextRecord& record);
qsizetype longestText(const KeyedTextRecord& record);
qsizetype longestText(const WorkbenchRecord& record);

QByteArray encode(const TextRecord& record);
QByteArray encode(const KeyedTextRecord& record);
QByteArray encode(const WorkbenchRecord& record);

// Reading never fails: a field wholly beyond the end reads as an empty text or
// 0, and a text whose stated length runs past the end takes the bytes there.
TextRecord decodeTextRecord(QByteArrayView bytes);
KeyedTextRecord decodeKeyedTextRecord(QByteArrayView bytes);
WorkbenchRecord decodeWorkbenchRecord(QByteArrayView bytes);

}
