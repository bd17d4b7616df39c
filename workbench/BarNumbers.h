// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

class QAbstractSeries;
class QChart;
class QGraphicsSimpleTextItem;

// The numbers of chosen bars of a chart, standing over them; numbers of
// neighbouring bars, which would run together, stand side by side on one
// line. (A stack of them would take the bars' room in a small chart.)
class BarNumbers {
public:
    // Up to count numbers over the bars of the series, bar i at i.
    BarNumbers(QChart* chart, QAbstractSeries* series, int count);

    struct Bar {
        int index = 0;
        qreal value = 0;
        QString text;
        QColor colour;
    };
    // Shows the numbers of these bars (the others hidden) and returns the
    // top of the highest.
    qreal show(const QList<Bar>& bars);

private:
    struct Placed {
        QGraphicsSimpleTextItem* item;
        QPointF barTop; // the middle of the top of its bar
    };
    QRectF laySideBySide(const QList<Placed>& numbers) const;

    QChart* m_chart;
    QAbstractSeries* m_series;
    QList<QGraphicsSimpleTextItem*> m_items;
};
