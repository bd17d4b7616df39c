// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzRecords.h"

#include "ByteText.h"
#include "Records.h"

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

QByteArrayView viewOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A record read from any bytes is written and read back unchanged, and never
// holds more text than there were bytes.
template <typename Record, typename Decode>
void checkRecord(QByteArrayView bytes, Decode decode)
{
    const Record record = decode(bytes);
    require(Records::longestText(record) <= bytes.size(), "text longer than the file");
    const QByteArray again = Records::encode(record);
    require(decode(again) == record, "record does not survive writing");
    require(again.size() <= Records::kMaxRecordSize, "record larger than a record can be");
}

}

void fuzzTextRecord(const std::uint8_t* data, std::size_t size)
{
    checkRecord<TextRecord>(viewOf(data, size), Records::decodeTextRecord);
}

void fuzzKeyedTextRecord(const std::uint8_t* data, std::size_t size)
{
    checkRecord<KeyedTextRecord>(viewOf(data, size), Records::decodeKeyedTextRecord);
}

void fuzzWorkbenchRecord(const std::uint8_t* data, std::size_t size)
{
    checkRecord<WorkbenchRecord>(viewOf(data, size), Records::decodeWorkbenchRecord);
}

void fuzzByteText(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = viewOf(data, size).toByteArray();
    for (auto box : {ByteText::Box::MultiLine, ByteText::Box::SingleLine}) {
        const auto back = ByteText::fromDisplay(ByteText::toDisplay(bytes, box), box);
        require(back && *back == bytes, "bytes do not survive a text box");
    }
    // The same bytes taken as typed UTF-16 text: whatever is accepted shows
    // again as text that reads back to the same bytes.
    const QStringView typed(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    for (auto box : {ByteText::Box::MultiLine, ByteText::Box::SingleLine}) {
        if (const auto accepted = ByteText::fromDisplay(typed, box)) {
            const auto again = ByteText::fromDisplay(ByteText::toDisplay(*accepted, box), box);
            require(again && *again == *accepted, "accepted text does not read back");
        }
    }
}
