// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainTextFile.h"

#include "PlainText.h"
#include "PlainTextSigns.h"

#include <QFileInfo>

namespace PlainTextFile {
namespace {

// Imports and exports plain text at a path, with file access left to RecordFile and conversion to
// PlainText. An import is read, checked for size and decoded in that order, and the first step to
// fail supplies the message.
QString importFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Could not import \"%1\": %2").arg(path, reason);
}

// Importing keeps its rule; the note only says what the text shown began as.
QString recordNote(const QString& path)
{
    return QStringLiteral("\"%1\" is laid out as a record file: its first two bytes give the length of the text "
                          "after them, and they were imported as characters. For a record file, use Load.")
        .arg(QFileInfo(path).fileName());
}

}

RecordFile::Loaded<QByteArray> importText(const QString& path)
{
    // One byte past the limit is requested, so a file of exactly kMaxFileSize bytes passes and a
    // larger one shows itself.
    const RecordFile::Loaded<QByteArray> read = RecordFile::readRegularFile(path, kMaxFileSize + 1);
    if (!read.ok())
        return read;
    if (read.record.size() > kMaxFileSize)
        return {QByteArray(), importFailure(path, QStringLiteral("it is larger than %L1 bytes.").arg(kMaxFileSize)), QString()};
    const QByteArray& bytes = read.record;
    const PlainText::Imported imported = PlainText::fromFileBytes(bytes);
    if (!imported.ok())
        return {QByteArray(), importFailure(path, imported.refusal), QString()};
    // The raw bytes are tested, not the converted text, whose length may differ: 8,226 bytes
    // starting with two spaces count as a record, as 0x2020 is 8,224 and 2 more make the whole
    // size.
    return {imported.text, QString(), PlainTextSigns::isRecord(bytes) ? recordNote(path) : QString()};
}

QString exportText(const QString& path, const QByteArray& text)
{
    return RecordFile::writeRecordBytes(path, PlainText::toFileBytes(text));
}

}
