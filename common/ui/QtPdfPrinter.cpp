// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPdfPrinter.h"

#include "RecordFile.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

// Paints the pages as a PDF in memory and then has the finished bytes written, so a failed paint
// leaves the target file untouched.
void QtPdfPrinter::endDocument()
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read.
        QPdfWriter writer(&document);
        writer.setPageLayout(QPrinter().pageLayout());
        if (!paint(takePages(), writer)) {
            setFailure(QStringLiteral("Could not save \"%1\": the PDF could not be made.").arg(m_path));
            return;
        }
    }
    setFailure(RecordFile::writeRecordBytes(m_path, document.data()));
}
