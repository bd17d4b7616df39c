// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPreviewPrinter.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

void QtPreviewPrinter::endDocument()
{
    auto* preview = new QPrintPreviewDialog(QApplication::activeWindow());
    preview->setObjectName(QStringLiteral("dlgPrintPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [pages = takePages()](QPrinter* printer) { paint(pages, *printer); });
    preview->open();
}
