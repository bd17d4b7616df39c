// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlainTextSigns.h"

#include "CodePage.h"

#include <QStringDecoder>

#include <algorithm>

namespace PlainTextSigns {
namespace {

qsizetype numberAt(QByteArrayView bytes, qsizetype at)
{
    return uchar(bytes[at]) | (qsizetype(uchar(bytes[at + 1])) << 8);
}

bool isTextControl(uchar code)
{
    return code == '\t' || code == '\n' || code == '\f' || code == '\r';
}

bool isTextByte(uchar code)
{
    if (code < 0x20)
        return isTextControl(code);
    const auto& unassigned = CodePage::kUnassignedCodes;
    return code != 0x7F && std::find(unassigned.begin(), unassigned.end(), code) == unassigned.end();
}

bool isUtf8Text(QByteArrayView bytes)
{
    // Keeping its state, the decoder takes a character cut short at the end
    // (where the read stopped) as one still to come, not as an error.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar ch) {
        return ch.unicode() >= 0x20 ? ch.unicode() != 0x7F : isTextControl(uchar(ch.unicode()));
    });
}

}

bool readAsText(QByteArrayView bytes)
{
    if (isUtf8Text(bytes))
        return true;
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return isTextByte(uchar(byte)); });
}

Sign ofRecordBytes(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return bytes.size() == 1 ? Sign::LengthPastEnd : Sign::None; // a record has no shape of a single byte
    const qsizetype messageEnd = 2 + numberAt(bytes, 0);
    if (messageEnd > bytes.size())
        return Sign::LengthPastEnd;
    // A record's length field reads as two printable characters only from
    // 8,224 characters on, which keeps short records with an old tail out.
    const bool printableHead = uchar(bytes[0]) >= 0x20 && uchar(bytes[1]) >= 0x20;
    if (messageEnd < bytes.size() && printableHead && readAsText(bytes))
        return Sign::TextAfterMessage;
    return Sign::None;
}

bool isRecord(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return false;
    const qsizetype messageEnd = 2 + numberAt(bytes, 0);
    if (messageEnd == bytes.size() || messageEnd + 2 == bytes.size())
        return true;
    if (messageEnd + 2 > bytes.size())
        return false;
    const qsizetype selectionEnd = messageEnd + 2 + numberAt(bytes, messageEnd);
    return selectionEnd + 2 == bytes.size();
}

}
