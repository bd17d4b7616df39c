// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"

#include "PlainTextSigns.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecordFile {
namespace {

QString readFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Could not read \"%1\": %2").arg(path, reason);
}

QString saveFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Could not save \"%1\": %2").arg(path, reason);
}

// Why a file that is not a regular one cannot be read or saved, or empty when
// it is a regular one.
QString notARegularFile(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe, not a file.");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file.");
    return QStringLiteral("it is not a regular file.");
}

QString systemReason(int error = errno)
{
    return QString::fromLocal8Bit(std::strerror(error)) + u'.';
}

// Why writing or committing a save failed. QSaveFile's own text can be no
// more than "Unknown error" where the system said why (a full disk), so the
// system's reason is taken wherever it gave one.
QString writeFailureReason(const QSaveFile& file, int error)
{
    return error != 0 ? systemReason(error) : file.errorString();
}

// Reading keeps its rule whatever the bytes are; the note only tells the user
// that the text shown is probably not what the file means.
QString notRecordNote(const QString& path, PlainTextSigns::Sign sign)
{
    const QString name = QFileInfo(path).fileName();
    const QString advice = QStringLiteral("it is probably not a record file. For a plain text file, use File, Import Text.");
    if (sign == PlainTextSigns::Sign::LengthPastEnd)
        return QStringLiteral("\"%1\" holds fewer characters than its length field claims: %2").arg(name, advice);
    return QStringLiteral("\"%1\" reads as plain text from its first byte to its last: %2").arg(name, advice);
}

template <typename Record, typename Decode>
Loaded<Record> load(const QString& path, Decode decode)
{
    const Loaded<QByteArray> bytes = readRecordBytes(path);
    if (!bytes.ok())
        return {Record{}, bytes.error, QString()};
    const PlainTextSigns::Sign sign = PlainTextSigns::ofRecordBytes(bytes.record);
    const QString note = sign == PlainTextSigns::Sign::None ? QString() : notRecordNote(path, sign);
    return {decode(bytes.record), QString(), note};
}

template <typename Record>
QString saveRecord(const QString& path, const Record& record)
{
    const qsizetype longest = Records::longestText(record);
    if (longest > Records::kMaxTextLength) {
        return saveFailure(path, QStringLiteral("the text has %L1 characters, and a file holds at most %L2.")
                                     .arg(longest)
                                     .arg(Records::kMaxTextLength));
    }
    return writeRecordBytes(path, Records::encode(record));
}

}

Loaded<QByteArray> readRecordBytes(const QString& path)
{
    return readRegularFile(path, Records::kMaxRecordSize);
}

Loaded<QByteArray> readRegularFile(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno == ENOENT)
            return {QByteArray(), readFailure(path, QStringLiteral("there is no such file.")), QString()};
        return {QByteArray(), readFailure(path, systemReason()), QString()};
    }
    if (const QString reason = notARegularFile(status.st_mode); !reason.isEmpty())
        return {QByteArray(), readFailure(path, reason), QString()};
    // Opening a named pipe waits for a writer; without waiting, a pipe put in
    // the file's place after the check above is caught by the second check.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {QByteArray(), readFailure(path, systemReason()), QString()};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const QString reason = S_ISREG(status.st_mode) ? systemReason() : notARegularFile(status.st_mode);
        ::close(descriptor);
        return {QByteArray(), readFailure(path, reason), QString()};
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {QByteArray(), readFailure(path, file.errorString()), QString()};
    }
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return {QByteArray(), readFailure(path, file.errorString()), QString()};
    return {bytes, QString(), QString()};
}

QString writeRecordBytes(const QString& path, const QByteArray& bytes)
{
    // Saving renames a new file into the name's place, which would put a file
    // where a pipe or a device was.
    if (struct stat status {}; ::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (const QString reason = notARegularFile(status.st_mode); !reason.isEmpty())
            return saveFailure(path, reason);
    }
    QSaveFile file(path);
    // Where the folder forbids creating the temporary file, the existing file
    // is written in place. That gives up atomicity: a write cut short there
    // leaves a short file. Everywhere else the save stays atomic.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailure(path, file.errorString());
    // A failed flush must be caught here: commit() alone may still rename a
    // short temporary file over the old one.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = writeFailureReason(file, errno);
        file.cancelWriting();
        return saveFailure(path, reason);
    }
    errno = 0;
    if (!file.commit())
        return saveFailure(path, writeFailureReason(file, errno));
    return QString();
}

Loaded<TextRecord> loadTextRecord(const QString& path)
{
    return load<TextRecord>(path, Records::decodeTextRecord);
}

Loaded<KeyedTextRecord> loadKeyedTextRecord(const QString& path)
{
    return load<KeyedTextRecord>(path, Records::decodeKeyedTextRecord);
}

Loaded<WorkbenchRecord> loadWorkbenchRecord(const QString& path)
{
    return load<WorkbenchRecord>(path, Records::decodeWorkbenchRecord);
}

QString save(const QString& path, const TextRecord& record)
{
    return saveRecord(path, record);
}

QString save(const QString& path, const KeyedTextRecord& record)
{
    return saveRecord(path, record);
}

QString save(const QString& path, const WorkbenchRecord& record)
{
    return saveRecord(path, record);
}

}
