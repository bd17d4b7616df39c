// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadedLinePrinter.h"

#include "PrinterFactory.h"

// Passes each printing call on to a printer that a library makes, opening the library at the first
// call that needs it. All calls get the printer from printer(), which keeps it once made and tries
// again after a failure. Without a printer, lines and page breaks are dropped and the reasons come
// from the library.
LoadedLinePrinter::LoadedLinePrinter(const QString& library) : m_library(library)
{
}

LoadedLinePrinter::~LoadedLinePrinter() = default;

LinePrinter* LoadedLinePrinter::printer() const
{
    if (!m_printer) {
        if (auto* factory = m_library.instance<PrinterFactory>())
            m_printer = factory->createPrinter();
    }
    return m_printer.get();
}

QString LoadedLinePrinter::unavailableReason() const
{
    // Asked for before the error text is read: until the library has been tried, it has no real
    // reason to give.
    LinePrinter* loaded = printer();
    return loaded ? loaded->unavailableReason() : m_library.errorString();
}

void LoadedLinePrinter::printLine(const QByteArray& line)
{
    if (LinePrinter* loaded = printer())
        loaded->printLine(line);
}

void LoadedLinePrinter::newPage()
{
    if (LinePrinter* loaded = printer())
        loaded->newPage();
}

void LoadedLinePrinter::endDocument()
{
    if (LinePrinter* loaded = printer())
        loaded->endDocument();
}

QString LoadedLinePrinter::failureReason() const
{
    LinePrinter* loaded = printer();
    return loaded ? loaded->failureReason() : m_library.errorString();
}

std::unique_ptr<LinePrinter> LoadedLinePrinter::previewPrinter()
{
    LinePrinter* loaded = printer();
    return loaded ? loaded->previewPrinter() : nullptr;
}

std::unique_ptr<LinePrinter> LoadedLinePrinter::pdfPrinter(const QString& path)
{
    LinePrinter* loaded = printer();
    return loaded ? loaded->pdfPrinter(path) : nullptr;
}
