// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPreviewPrinter.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

void QtPreviewPrinter::endDocument()
{
    QWidget* owner = QApplication::activeWindow();
    auto* preview = new QPrintPreviewDialog(owner);
    preview->setObjectName(QStringLiteral("dlgPrintPreview"));
    // Its own size shows a page too small to read a line of the listing.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    preview->resize(screen->availableSize() * 3 / 4);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [pages = takePages()](QPrinter* printer) { paint(pages, *printer); });
    preview->open();
}
