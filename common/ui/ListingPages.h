// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinePrinter.h"

#include <QList>

class QPagedPaintDevice;

// A listing kept page by page until its document ends, then painted on a
// printer, a preview or a PDF in one fixed-pitch font, sized so that the
// longest line and the fullest page fit.
class ListingPages : public LinePrinter {
public:
    using Pages = QList<QList<QByteArray>>;

    // Each page of `pages` on a page of the device; false when the device
    // cannot be painted on.
    static bool paint(const Pages& pages, QPagedPaintDevice& device);

    QString unavailableReason() const override { return QString(); }
    void printLine(const QByteArray& line) override;
    void newPage() override;
    QString failureReason() const override { return m_failure; }
    std::unique_ptr<LinePrinter> previewPrinter() override;
    std::unique_ptr<LinePrinter> pdfPrinter(const QString& path) override;

protected:
    // The pages so far, leaving none behind for the next document.
    Pages takePages();
    void setFailure(const QString& failure) { m_failure = failure; }

private:
    Pages m_pages{{}};
    QString m_failure;
};
