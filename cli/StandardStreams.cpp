// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardStreams.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace StandardStreams {
namespace {

bool isStandard(const QString& name)
{
    return name == u"-";
}

// Gives a failed result: no bytes, the message naming the input, and an empty note.
RecordFile::Loaded<QByteArray> readFailure(const QString& name, const QString& reason)
{
    return {QByteArray(), QStringLiteral("Could not read %1: %2").arg(shownInput(name), reason), QString()};
}

}

QString shownInput(const QString& name)
{
    return isStandard(name) ? QStringLiteral("standard input") : QStringLiteral("\"%1\"").arg(name);
}

QString shownOutput(const QString& name)
{
    return isStandard(name) ? QStringLiteral("standard output") : QStringLiteral("\"%1\"").arg(name);
}

RecordFile::Loaded<QByteArray> read(const QString& name, qsizetype maxBytes)
{
    QFile file;
    if (isStandard(name)) {
        // Opened on an existing stream, a QFile leaves it open when destroyed, so stdin outlives
        // this function.
        if (!file.open(stdin, QIODevice::ReadOnly))
            return readFailure(name, file.errorString());
    } else {
        if (QFileInfo(name).isDir())
            return readFailure(name, QStringLiteral("it is a folder, not a file."));
        file.setFileName(name);
        if (!file.open(QIODevice::ReadOnly))
            return readFailure(name, file.errorString());
    }
    QByteArray bytes;
    // One read may give fewer bytes than asked for, as a pipe often does, so chunks are gathered
    // until the limit or an empty chunk.
    while (bytes.size() < maxBytes) {
        const QByteArray chunk = file.read(maxBytes - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    // An empty chunk comes both at the end of the input and after a failure; error() tells the two
    // apart. After a failure the bytes gathered so far are dropped.
    if (file.error() != QFileDevice::NoError)
        return readFailure(name, file.errorString());
    return {bytes, QString(), QString()};
}

QString write(const QString& name, const QByteArray& bytes)
{
    if (!isStandard(name))
        return RecordFile::writeRecordBytes(name, bytes);
    QFile out;
    // errno keeps its value from earlier calls, so it is cleared here; a nonzero value below then
    // stems from this output.
    errno = 0;
    // The flush belongs to the test: bytes may sit in a buffer, and a full disk may show only when
    // they leave it.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        // The system's reason ("No space left on device", "Broken pipe")
        // says more than Qt's text for a stream.
        const QString reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : out.errorString();
        return QStringLiteral("Could not write to standard output: %1").arg(reason);
    }
    return QString();
}

}
