// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class LinePrinter;

// The printed listing of a message: lines of 120 characters, 65 to a page
// under a page header and five empty lines, for at most nine pages.
namespace Listing {

constexpr qsizetype kLineWidth = 120;
constexpr qsizetype kLinesPerPage = 65;
constexpr qsizetype kCharactersPerPage = kLineWidth * kLinesPerPage;
constexpr int kMaxPages = 9;
// Page 9 stops after the line that holds this character.
constexpr qsizetype kLastPrintedCharacter = 65040;

// A page is printed when the message has at least as many characters as the
// pages before it carry, so a length that is an exact multiple of a page
// ends with a page of empty lines.
int pageCount(qsizetype messageLength);
QByteArray pageHeader(int page);

// Sends the listing to the printer and ends the document.
void print(const QByteArray& message, LinePrinter& printer);

}
