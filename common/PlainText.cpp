// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainText.h"

#include "ByteText.h"
#include "CodePage.h"

#include <QStringDecoder>

#include <optional>

namespace PlainText {
namespace {

constexpr auto kBox = ByteText::Box::MultiLine;

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes)
        text += CodePage::charOfCode(uchar(byte));
    return text;
}

// The encoding a byte-order mark at the start names, if any; UTF-8 needs
// none, since it is tried first.
std::optional<QStringConverter::Encoding> utf16Marked(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Stateless: a character cut short at the end of the file is an error, where
// a decoder that keeps its state would hold it back for input to come.
// Nothing when a file marked as UTF-16 is not.
std::optional<QString> decode(QByteArrayView bytes)
{
    if (const auto encoding = utf16Marked(bytes)) {
        QStringDecoder utf16(*encoding, QStringDecoder::Flag::Stateless);
        QString text = utf16(bytes);
        if (utf16.hasError() || bytes.size() % 2 != 0)
            return std::nullopt;
        return text;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return decodeWindows1252(bytes);
    return text;
}

bool isLineBreak(QChar ch)
{
    return ch == u'\n' || ch == QChar(0x2028) || ch == QChar(0x2029);
}

QString describe(char32_t codePoint)
{
    const QString hex = QString::number(codePoint, 16).toUpper().rightJustified(4, u'0');
    return QStringLiteral("\"%1\" (U+%2)").arg(QString::fromUcs4(&codePoint, 1), hex);
}

// Why the text cannot be imported: its first character without a code, with
// its line and column counted in characters from 1. Empty when there is none.
QString firstUnmappable(const QString& text)
{
    qsizetype line = 1;
    qsizetype column = 1;
    for (qsizetype i = 0; i < text.size(); ++i, ++column) {
        const QChar ch = text[i];
        if (isLineBreak(ch)) {
            ++line;
            column = 0;
            continue;
        }
        if (ByteText::isMappable(ch, kBox))
            continue;
        char32_t codePoint = ch.unicode();
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(ch, text[i + 1]);
        return QStringLiteral("the character %1 on line %L2, column %L3 has no code.")
            .arg(describe(codePoint))
            .arg(line)
            .arg(column);
    }
    return QString();
}

}

Imported fromFileBytes(QByteArrayView bytes)
{
    std::optional<QString> decoded = decode(bytes);
    if (!decoded)
        return {QByteArray(), QStringLiteral("it begins with a UTF-16 byte-order mark, but is not UTF-16 text.")};
    QString& text = *decoded;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString refusal = firstUnmappable(text);
    if (!refusal.isEmpty())
        return {QByteArray(), refusal};
    return {ByteText::fromDisplay(text, kBox).value_or(QByteArray()), QString()};
}

QByteArray toFileBytes(const QByteArray& text)
{
    QString shown = ByteText::toDisplay(text, kBox);
    shown.replace(u'\n', QStringLiteral("\r\n"));
    return shown.toUtf8();
}

}
