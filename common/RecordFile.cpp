#include "RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

template <typename Record, typename Decode>
Loaded<Record> load(const QString& path, Decode decode)
{
    const Loaded<QByteArray> bytes = readRecordBytes(path);
    if (!bytes.ok())
        return {Record{}, bytes.error};
    return {decode(bytes.record), QString()};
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
    const QFileInfo info(path);
    if (info.isDir())
        return {QByteArray(), readFailure(path, QStringLiteral("it is a folder, not a file."))};
    if (!info.exists())
        return {QByteArray(), readFailure(path, QStringLiteral("there is no such file."))};
    // Opening a pipe blocks until something writes to it; a device may never end.
    if (!info.isFile())
        return {QByteArray(), readFailure(path, QStringLiteral("it is a pipe, socket or device, not a file."))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QByteArray(), readFailure(path, file.errorString())};
    QByteArray bytes = file.read(Records::kMaxRecordSize);
    if (file.error() != QFileDevice::NoError)
        return {QByteArray(), readFailure(path, file.errorString())};
    return {bytes, QString()};
}

QString writeRecordBytes(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isDir())
        return saveFailure(path, QStringLiteral("it is a folder, not a file."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailure(path, file.errorString());
    // A failed flush must be caught here: commit() alone may still rename a
    // short temporary file over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return saveFailure(path, reason);
    }
    if (!file.commit())
        return saveFailure(path, file.errorString());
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
