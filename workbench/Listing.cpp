// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Listing.h"

#include "LinePrinter.h"

#include <algorithm>
#include <array>

namespace Listing {
namespace {

// The headers as the listing has always printed them, blanks included.
constexpr std::array<const char*, kMaxPages> kHeaders = {
    " Page (1)", "Page (2)", "Page (3)", " Page (4)", " Page (5)", " Page (6)", " Page 7 ", " Page 8", " Page 9",
};
constexpr int kEmptyLinesUnderHeader = 5;

void printPage(const QByteArray& message, int page, LinePrinter& printer)
{
    printer.printLine(pageHeader(page));
    for (int i = 0; i < kEmptyLinesUnderHeader; ++i)
        printer.printLine(QByteArray());
    const qsizetype first = kCharactersPerPage * (page - 1);
    const qsizetype end = std::min(first + kCharactersPerPage, kLastPrintedCharacter);
    for (qsizetype offset = first; offset < end; offset += kLineWidth)
        printer.printLine(offset < message.size() ? message.mid(offset, kLineWidth) : QByteArray());
}

}

int pageCount(qsizetype messageLength)
{
    const qsizetype fullPages = messageLength / kCharactersPerPage;
    return int(std::min<qsizetype>(fullPages + 1, kMaxPages));
}

QByteArray pageHeader(int page)
{
    return QByteArray(kHeaders[page - 1]);
}

void print(const QByteArray& message, LinePrinter& printer)
{
    const int pages = pageCount(message.size());
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            printer.newPage();
        printPage(message, page, printer);
    }
    printer.endDocument();
}

}
