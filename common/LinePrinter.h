// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// Where a listing goes: lines of byte text and page breaks. The real printer
// renders them on the default printer; tests record them.
class LinePrinter {
public:
    virtual ~LinePrinter() = default;

    // Empty when a document can be printed now, otherwise why not.
    virtual QString unavailableReason() const = 0;

    virtual void printLine(const QByteArray& line) = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    // Empty when the last document went to the printer, otherwise why not.
    virtual QString failureReason() const = 0;

    // The same listing elsewhere, which needs no printer: shown page by page
    // in a preview window, or written to a PDF file. Nothing when this
    // printer's own library is missing (unavailableReason() says why).
    virtual std::unique_ptr<LinePrinter> previewPrinter() = 0;
    virtual std::unique_ptr<LinePrinter> pdfPrinter(const QString& path) = 0;
};
