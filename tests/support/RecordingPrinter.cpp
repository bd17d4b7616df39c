// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingPrinter.h"

// Sorts printed lines into pages held in memory, adding each line to the last page, and passes the
// pages to a callback when the document ends. Preview and PDF printers are recorders too, whose
// callbacks file their pages with the printer that made them.
void RecordingPrinter::printLine(const QByteArray& line)
{
    pages.last().append(line);
}

void RecordingPrinter::newPage()
{
    pages.append(QList<QByteArray>());
}

void RecordingPrinter::endDocument()
{
    ++documentsEnded;
    if (m_ended)
        m_ended(pages);
}

std::unique_ptr<LinePrinter> RecordingPrinter::previewPrinter()
{
    if (!otherOutputs)
        return nullptr;
    if (elsewhere)
        return elsewhere->previewPrinter();
    auto preview = std::make_unique<RecordingPrinter>();
    // The callback holds this printer's address, so this printer must outlive the preview.
    preview->m_ended = [this](const Pages& shown) { previews.append(shown); };
    return preview;
}

std::unique_ptr<LinePrinter> RecordingPrinter::pdfPrinter(const QString& path)
{
    if (!otherOutputs)
        return nullptr;
    if (elsewhere)
        return elsewhere->pdfPrinter(path);
    auto pdf = std::make_unique<RecordingPrinter>();
    // Copied now, so a later change of pdfFailure does not reach this PDF printer.
    pdf->failure = pdfFailure;
    pdf->m_ended = [this, path](const Pages& written) { pdfFiles.append({path, written}); };
    return pdf;
}
