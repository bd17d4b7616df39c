// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TypedProse.h"

#include <QFile>

#include <cctype>

namespace TypedProse {
namespace {

// Rows of one punctuation character ("_____", "-----") are layout, not
// typed prose: runs of three or more are dropped.
QByteArray withoutRules(const QByteArray& line)
{
    QByteArray result;
    for (qsizetype i = 0; i < line.size();) {
        qsizetype end = i + 1;
        while (end < line.size() && line[end] == line[i])
            ++end;
        // Shorter runs stay: "--" is kept and "-----" goes. The cast matters because ispunct is
        // undefined for negative values.
        const bool isRule = end - i >= 3 && std::ispunct(uchar(line[i]));
        if (!isRule)
            result.append(line.mid(i, end - i));
        i = end;
    }
    return result;
}

// Rules go first, so the blanks around one merge: "a ---- b" becomes "a b". A blank is written
// only when a further character follows, which drops those at the end of the line.
QByteArray typedLine(const QByteArray& rawLine)
{
    const QByteArray line = withoutRules(rawLine);
    QByteArray result;
    result.reserve(line.size());
    bool pendingBlank = false;
    for (char c : line) {
        const uchar code = uchar(c);
        if (c == ' ' || c == '\t') {
            // Blanks before the first character are indentation and are forgotten.
            pendingBlank = !result.isEmpty();
            continue;
        }
        // This also drops the CR of a CR LF line end, since the text is split at LF alone.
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

// A line that typedLine empties, such as a lone rule, counts as a paragraph break. Breaks are
// written only before a further line, so several empty lines give one and the result never ends in
// one.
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
        // typed leaves no line break at the end of a text, so the whole separator is added here.
        if (!joined.isEmpty())
            joined.append("\r\n\r\n");
        joined.append(typed(file.readAll()));
    }
    return joined;
}

}
