// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListingCommands.h"

#include "Dialogs.h"
#include "LinePrinter.h"

// Runs one stored listing callback against the target a command picks: the printer itself, its
// preview or a PDF. Each command makes sure of its target before the listing runs, and print() and
// exportPdf() ask for a failure reason only afterwards. The dialogs and the printer are held by
// reference, so both must outlive this object.
ListingCommands::ListingCommands(Dialogs& dialogs, LinePrinter& printer, Listing listing, const QString& pdfName)
    : m_dialogs(dialogs), m_printer(printer), m_listing(std::move(listing)), m_pdfName(pdfName)
{
}

void ListingCommands::print()
{
    if (const QString reason = m_printer.unavailableReason(); !reason.isEmpty()) {
        if (!canWriteElsewhere()) {
            m_dialogs.showError(reason);
            return;
        }
        // exportPdf() asks for the path and reports its own failure, so nothing is left to show
        // here.
        if (m_dialogs.confirm(reason + QStringLiteral("\n\nExport the listing as a PDF file instead?")))
            exportPdf();
        return;
    }
    m_listing(m_printer);
    if (const QString failure = m_printer.failureReason(); !failure.isEmpty())
        m_dialogs.showError(failure);
}

void ListingCommands::preview()
{
    const auto preview = m_printer.previewPrinter();
    if (!preview) {
        m_dialogs.showError(m_printer.unavailableReason());
        return;
    }
    m_listing(*preview);
}

void ListingCommands::exportPdf()
{
    const auto path = m_dialogs.saveFile(pdfSetup());
    if (!path)
        return;
    const auto pdf = m_printer.pdfPrinter(*path);
    if (!pdf) {
        m_dialogs.showError(m_printer.unavailableReason());
        return;
    }
    m_listing(*pdf);
    // The PDF printer is asked, not m_printer, because it received the document.
    if (const QString failure = pdf->failureReason(); !failure.isEmpty())
        m_dialogs.showError(failure);
}

FileDialogSetup ListingCommands::pdfSetup() const
{
    return {QStringLiteral("Export PDF"), QStringLiteral("PDF Files(*.pdf)|*.pdf|All Files(*.*)|*.*"), m_pdfName,
            QStringLiteral("pdf")};
}

// Without its library the printer has no preview and writes no PDF either.
bool ListingCommands::canWriteElsewhere()
{
    return m_printer.previewPrinter() != nullptr;
}
