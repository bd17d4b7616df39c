// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainTextFile.h"

#include "PlainText.h"

#include <QFile>
#include <QFileInfo>

namespace PlainTextFile {
namespace {

QString importFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Could not import \"%1\": %2").arg(path, reason);
}

}

RecordFile::Loaded<QByteArray> importText(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {QByteArray(), importFailure(path, QStringLiteral("it is a folder, not a file.")), QString()};
    if (!info.exists())
        return {QByteArray(), importFailure(path, QStringLiteral("there is no such file.")), QString()};
    if (!info.isFile())
        return {QByteArray(), importFailure(path, QStringLiteral("it is not a regular file.")), QString()};
    if (info.size() > kMaxFileSize)
        return {QByteArray(), importFailure(path, QStringLiteral("it is larger than %L1 bytes.").arg(kMaxFileSize)), QString()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QByteArray(), importFailure(path, file.errorString()), QString()};
    const QByteArray bytes = file.read(kMaxFileSize);
    if (file.error() != QFileDevice::NoError)
        return {QByteArray(), importFailure(path, file.errorString()), QString()};
    const PlainText::Imported imported = PlainText::fromFileBytes(bytes);
    if (!imported.ok())
        return {QByteArray(), importFailure(path, imported.refusal), QString()};
    return {imported.text, QString(), QString()};
}

QString exportText(const QString& path, const QByteArray& text)
{
    return RecordFile::writeRecordBytes(path, PlainText::toFileBytes(text));
}

}
