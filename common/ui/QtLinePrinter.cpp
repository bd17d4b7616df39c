// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtLinePrinter.h"

#include "ByteText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {

constexpr int kMinimumColumns = 80;
constexpr int kMinimumRows = 66;

qsizetype widestLine(const QList<QList<QByteArray>>& pages)
{
    qsizetype widest = kMinimumColumns;
    for (const auto& page : pages) {
        for (const QByteArray& line : page)
            widest = std::max(widest, line.size());
    }
    return widest;
}

qsizetype fullestPage(const QList<QList<QByteArray>>& pages)
{
    qsizetype fullest = kMinimumRows;
    for (const auto& page : pages)
        fullest = std::max(fullest, page.size());
    return fullest;
}

QFont fittingFont(QPaintDevice* device, const QRectF& area, qsizetype columns, qsizetype rows)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(12);
    const QFontMetricsF metrics(font, device);
    const qreal scale = std::min(area.width() / (metrics.horizontalAdvance(u'M') * columns),
                                 area.height() / (metrics.lineSpacing() * rows));
    font.setPointSizeF(std::min<qreal>(12, 12 * scale));
    return font;
}

}

QString QtLinePrinter::unavailableReason() const
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return QStringLiteral("No printer is installed, so nothing can be printed.");
    return QString();
}

void QtLinePrinter::printLine(const QByteArray& line)
{
    m_pages.last().append(line);
}

void QtLinePrinter::newPage()
{
    m_pages.append(QList<QByteArray>());
}

void QtLinePrinter::endDocument()
{
    QPrinter printer(QPrinterInfo::defaultPrinter());
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_failure = QStringLiteral("The printer could not start the listing, so nothing was printed.");
    } else {
        paintPages(printer, painter);
        painter.end();
        m_failure = printer.printerState() == QPrinter::Error
                        ? QStringLiteral("The printer reported an error, so the listing may not have printed.")
                        : QString();
    }
    m_pages = {{}};
}

void QtLinePrinter::paintPages(QPrinter& printer, QPainter& painter) const
{
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    painter.setFont(fittingFont(&printer, area, widestLine(m_pages), fullestPage(m_pages)));
    const qreal lineSpacing = QFontMetricsF(painter.font(), &printer).lineSpacing();
    for (qsizetype p = 0; p < m_pages.size(); ++p) {
        if (p > 0)
            printer.newPage();
        qreal y = QFontMetricsF(painter.font(), &printer).ascent();
        for (const QByteArray& line : m_pages[p]) {
            painter.drawText(QPointF(0, y), ByteText::toDisplay(line, ByteText::Box::SingleLine));
            y += lineSpacing;
        }
    }
}
