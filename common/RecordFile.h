// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Records.h"

#include <QString>

// Reading and writing one record file. A failure comes back as a message that
// names the file and the reason; nothing is read half, and a save is written
// whole or not at all, except where the folder forbids a temporary file.
namespace RecordFile {

template <typename Record>
struct Loaded {
    Record record;
    QString error; // empty when the file was read
    QString note;  // a hint for the status bar when the file was read but looks odd
    bool ok() const { return error.isEmpty(); }
};

Loaded<TextRecord> loadTextRecord(const QString& path);
Loaded<KeyedTextRecord> loadKeyedTextRecord(const QString& path);
Loaded<WorkbenchRecord> loadWorkbenchRecord(const QString& path);

// Each returns the empty text on success. The file afterwards holds exactly
// the new record; a save that fails leaves the old file as it was, except
// where the folder forbids a temporary file: the file is then written in
// place, and a write cut short there leaves it short.
QString save(const QString& path, const TextRecord& record);
QString save(const QString& path, const KeyedTextRecord& record);
QString save(const QString& path, const WorkbenchRecord& record);

// The first bytes of a file, as many as a record can use.
Loaded<QByteArray> readRecordBytes(const QString& path);
// At most `limit` bytes of a regular file. A folder, pipe, socket or device is
// refused, and the read never waits for a writer.
Loaded<QByteArray> readRegularFile(const QString& path, qint64 limit);
QString writeRecordBytes(const QString& path, const QByteArray& bytes);

}
