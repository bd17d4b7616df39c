#include "TypedProse.h"

#include <QFile>

namespace TypedProse {
namespace {

QByteArray typedLine(const QByteArray& line)
{
    QByteArray result;
    result.reserve(line.size());
    bool pendingBlank = false;
    for (char c : line) {
        const uchar code = uchar(c);
        if (c == ' ' || c == '\t') {
            pendingBlank = !result.isEmpty();
            continue;
        }
        if (code < 32 || code == 127)
            continue;
        if (pendingBlank)
            result.append(' ');
        pendingBlank = false;
        result.append(c);
    }
    return result;
}

}

QByteArray typed(const QByteArray& raw)
{
    QByteArray result;
    bool pendingParagraph = false;
    for (const QByteArray& rawLine : raw.split('\n')) {
        const QByteArray line = typedLine(rawLine);
        if (line.isEmpty()) {
            pendingParagraph = !result.isEmpty();
            continue;
        }
        if (!result.isEmpty())
            result.append(pendingParagraph ? "\r\n\r\n" : "\r\n");
        pendingParagraph = false;
        result.append(line);
    }
    return result;
}

QByteArray readFiles(const QStringList& paths, QString* error)
{
    QByteArray joined;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return QByteArray();
        }
        if (!joined.isEmpty())
            joined.append("\r\n\r\n");
        joined.append(typed(file.readAll()));
    }
    return joined;
}

}
