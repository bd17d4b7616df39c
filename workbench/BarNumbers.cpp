// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BarNumbers.h"

#include <QChart>
#include <QGraphicsSimpleTextItem>

#include <algorithm>
#include <limits>

namespace {

constexpr qreal kGap = 4;

}

BarNumbers::BarNumbers(QChart* chart, QAbstractSeries* series, int count) : m_chart(chart), m_series(series)
{
    QFont font = chart->font();
    font.setBold(true);
    for (int i = 0; i < count; ++i) {
        auto* number = new QGraphicsSimpleTextItem(chart);
        number->setFont(font);
        // Above the grid lines and the bars.
        number->setZValue(1000);
        m_items << number;
    }
}

qreal BarNumbers::show(const QList<Bar>& bars)
{
    QList<Placed> row;
    for (int i = 0; i < m_items.size(); ++i) {
        QGraphicsSimpleTextItem* number = m_items[i];
        number->setVisible(i < bars.size());
        if (i >= bars.size())
            continue;
        number->setText(bars[i].text);
        number->setBrush(bars[i].colour);
        row << Placed{number, m_chart->mapToPosition(QPointF(bars[i].index, bars[i].value), m_series)};
    }
    std::sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) { return a.barTop.x() < b.barTop.x(); });

    // Each number first stands over its own bar; one that touches the group
    // before it joins that group, which may then touch the one before it.
    QList<qsizetype> groupStarts;
    QList<QRectF> groups;
    for (qsizetype i = 0; i < row.size(); ++i) {
        groupStarts << i;
        groups << laySideBySide(row.mid(i, 1));
        while (groups.size() > 1 && groups.last().adjusted(-kGap, 0, kGap, 0).intersects(groups[groups.size() - 2])) {
            groupStarts.removeLast();
            groups.removeLast();
            groups.last() = laySideBySide(row.mid(groupStarts.last(), i + 1 - groupStarts.last()));
        }
    }
    qreal highest = std::numeric_limits<qreal>::max();
    for (const QRectF& group : std::as_const(groups))
        highest = std::min(highest, group.top());
    return highest;
}

// The numbers side by side, centred over the middle of their bars (but
// within the plot's width, clear of the axis's numbers), just above the
// highest of them; the place they take.
QRectF BarNumbers::laySideBySide(const QList<Placed>& numbers) const
{
    qreal width = -kGap;
    qreal centre = 0;
    qreal top = std::numeric_limits<qreal>::max();
    qreal height = 0;
    for (const Placed& number : numbers) {
        const QRectF box = number.item->boundingRect();
        width += box.width() + kGap;
        centre += number.barTop.x() / numbers.size();
        top = std::min(top, number.barTop.y() - box.height() - 2);
        height = std::max(height, box.height());
    }
    const QRectF plot = m_chart->plotArea();
    const qreal start = std::max(plot.left(), std::min(centre - width / 2, plot.right() - width));
    qreal left = start;
    for (const Placed& number : numbers) {
        number.item->setPos(left, top);
        left += number.item->boundingRect().width() + kGap;
    }
    return QRectF(start, top, width, height);
}
