// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Records.h"

#include <QtGlobal>
#include <algorithm>

namespace Records {
namespace {

// Turns the three record shapes into bytes and back. Each encoder appends its fields one after
// another to a growing array, and each decoder pulls them out in the same order through one
// FieldReader, whose position moves on with every byte it takes. The bytes carry no mark of shape
// or field, so a change to the order in an encoder must be made in its decoder too.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView bytes) : m_bytes(bytes) { }

    QByteArray text()
    {
        // The cast undoes the sign of number(): a stored length of 40000 comes back as -25536 and
        // turns into 40000 again.
        const qsizetype length = quint16(number());
        // m_pos never passes the end, so the difference is at least 0 and sliced() stays within
        // the bytes.
        const qsizetype available = std::min(length, m_bytes.size() - m_pos);
        QByteArray result = m_bytes.sliced(m_pos, available).toByteArray();
        m_pos += available;
        return result;
    }

    qint16 number()
    {
        // A field of which only one byte is there reads as that low byte.
        quint16 value = 0;
        if (m_pos < m_bytes.size())
            value = uchar(m_bytes[m_pos++]);
        if (m_pos < m_bytes.size())
            value |= quint16(uchar(m_bytes[m_pos++])) << 8;
        return qint16(value);
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

void appendNumber(QByteArray& out, qint16 value)
{
    // Unsigned bits make the shift bring in zeros: -2 becomes 0xFFFE, written as FE FF.
    const auto bits = quint16(value);
    out += char(bits & 0xFF);
    out += char(bits >> 8);
}

void appendText(QByteArray& out, const QByteArray& text)
{
    // The assertion is gone in release builds, so longestText() has to be checked beforehand: a
    // text of 65536 bytes would get the length 0.
    Q_ASSERT(text.size() <= kMaxTextLength);
    appendNumber(out, qint16(quint16(text.size())));
    out += text;
}

}

qsizetype longestText(const TextRecord& record)
{
    return record.message.size();
}

qsizetype longestText(const KeyedTextRecord& record)
{
    return record.message.size();
}

qsizetype longestText(const WorkbenchRecord& record)
{
    return std::max(record.message.size(), record.bitSelection.size());
}

QByteArray encode(const TextRecord& record)
{
    QByteArray out;
    appendText(out, record.message);
    return out;
}

QByteArray encode(const KeyedTextRecord& record)
{
    QByteArray out;
    appendText(out, record.message);
    appendNumber(out, record.bitStrength);
    return out;
}

QByteArray encode(const WorkbenchRecord& record)
{
    QByteArray out;
    appendText(out, record.message);
    appendText(out, record.bitSelection);
    appendNumber(out, record.transpositionCount);
    return out;
}

TextRecord decodeTextRecord(QByteArrayView bytes)
{
    FieldReader reader(bytes);
    return {reader.text()};
}

KeyedTextRecord decodeKeyedTextRecord(QByteArrayView bytes)
{
    FieldReader reader(bytes);
    KeyedTextRecord record;
    record.message = reader.text();
    record.bitStrength = reader.number();
    return record;
}

WorkbenchRecord decodeWorkbenchRecord(QByteArrayView bytes)
{
    FieldReader reader(bytes);
    WorkbenchRecord record;
    record.message = reader.text();
    record.bitSelection = reader.text();
    record.transpositionCount = reader.number();
    return record;
}

}
