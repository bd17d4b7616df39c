// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListingPages.h"

#include "ByteText.h"
#include "QtPdfPrinter.h"
#include "QtPreviewPrinter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

// A listing smaller than 80 columns by 66 rows is sized as if it filled them, so short listings
// share one type size.
constexpr int kMinimumColumns = 80;
constexpr int kMinimumRows = 66;
constexpr qreal kLargestPointSize = 12;

// Counts one column for each byte of a line.
qsizetype widestLine(const ListingPages::Pages& pages)
{
    qsizetype widest = kMinimumColumns;
    for (const auto& page : pages) {
        for (const QByteArray& line : page)
            widest = std::max(widest, line.size());
    }
    return widest;
}

qsizetype fullestPage(const ListingPages::Pages& pages)
{
    qsizetype fullest = kMinimumRows;
    for (const auto& page : pages)
        fullest = std::max(fullest, page.size());
    return fullest;
}

// Measures the font at 12 points on the device itself, then shrinks it by the tighter of width and
// height. If the widest line needs 1.25 times the width and the rows fit, the scale is 0.8 and the
// size 9.6 points.
QFont fittingFont(QPaintDevice* device, const QRectF& area, qsizetype columns, qsizetype rows)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kLargestPointSize);
    const QFontMetricsF metrics(font, device);
    const qreal scale = std::min(area.width() / (metrics.horizontalAdvance(u'M') * columns),
                                 area.height() / (metrics.lineSpacing() * rows));
    // A scale above 1 leaves the size at 12 points.
    font.setPointSizeF(std::min(kLargestPointSize, kLargestPointSize * scale));
    return font;
}

}

bool ListingPages::paint(const Pages& pages, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // One size is worked out from all the pages together, so the type does not change from page to
    // page.
    painter.setFont(fittingFont(&device, area, widestLine(pages), fullestPage(pages)));
    const QFontMetricsF metrics(painter.font(), &device);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // Beginning to paint has already opened the first page; a new one here for page 0 would
        // leave a blank sheet in front.
        if (p > 0)
            device.newPage();
        // Text is drawn from its baseline, so the first line starts one ascent below the top edge.
        qreal y = metrics.ascent();
        for (const QByteArray& line : pages[p]) {
            painter.drawText(QPointF(0, y), ByteText::toDisplay(line, ByteText::Box::SingleLine));
            y += metrics.lineSpacing();
        }
    }
    return painter.end();
}

void ListingPages::printLine(const QByteArray& line)
{
    // Needs at least one page in the list, which the initial value and takePages both provide.
    m_pages.last().append(line);
}

void ListingPages::newPage()
{
    m_pages.append(QList<QByteArray>());
}

std::unique_ptr<LinePrinter> ListingPages::previewPrinter()
{
    return std::make_unique<QtPreviewPrinter>();
}

std::unique_ptr<LinePrinter> ListingPages::pdfPrinter(const QString& path)
{
    return std::make_unique<QtPdfPrinter>(path);
}

ListingPages::Pages ListingPages::takePages()
{
    // Leaves one empty page rather than an empty list, so that the next printLine has a page to
    // add to.
    return std::exchange(m_pages, Pages{{}});
}
