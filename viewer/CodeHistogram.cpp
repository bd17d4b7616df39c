// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CodeHistogram.h"

#include "CodePage.h"
#include "Counted.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QToolTip>
#include <QValueAxis>

namespace {

constexpr int kCodeCount = 256;
constexpr int kCodeTickInterval = 32;
constexpr int kCountTickCount = 5;
const QColor kBarColour(0x3b, 0x6e, 0xa5);

QValueAxis* createCodeAxis()
{
    auto* axis = new QValueAxis;
    axis->setTitleText(QStringLiteral("Character code"));
    // Each bar stands centred on its code.
    axis->setRange(-0.5, kCodeCount - 0.5);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(kCodeTickInterval);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

QString characterText(int code)
{
    const QChar ch = CodePage::charOfCode(uchar(code));
    return ch.isPrint() && !ch.isSpace() ? QStringLiteral(" \"%1\"").arg(ch) : QString();
}

}

CodeHistogram::CodeHistogram(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("chtHistogram"));
    setAccessibleName(QStringLiteral("Histogram of the character codes of the text"));
    setRenderHint(QPainter::Antialiasing);
    // Nothing in it answers keys, so Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    // A new text changes bars all along the axis: one repaint of the area
    // they span costs less than one for each bar.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);

    m_bars = new QBarSet(QStringLiteral("Characters"));
    m_bars->setColor(kBarColour);
    m_bars->setBorderColor(kBarColour);
    auto* series = new QBarSeries;
    series->append(m_bars);
    series->setBarWidth(1.0);

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Character codes of the whole text"));
    chart->addSeries(series);
    chart->legend()->hide();

    QValueAxis* codeAxis = createCodeAxis();
    chart->addAxis(codeAxis, Qt::AlignBottom);
    series->attachAxis(codeAxis);
    m_countAxis = new QValueAxis;
    m_countAxis->setTitleText(QStringLiteral("Number of characters"));
    m_countAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_countAxis, Qt::AlignLeft);
    series->attachAxis(m_countAxis);
    setChart(chart);

    connect(m_bars, &QBarSet::hovered, this, &CodeHistogram::showBarTip);
    m_bars->append(QList<qreal>(kCodeCount, 0));
    setCountRange(0);
}

void CodeHistogram::showCounts(const QList<qsizetype>& counts)
{
    if (counts == m_counts)
        return;
    m_counts = counts;
    qsizetype most = 0;
    // In place: a bar whose count stays keeps its item, and the series and
    // axes are not rebuilt.
    for (int code = 0; code < kCodeCount; ++code) {
        const qsizetype count = code < counts.size() ? counts[code] : 0;
        most = std::max(most, count);
        if (m_bars->at(code) != qreal(count))
            m_bars->replace(code, qreal(count));
    }
    setCountRange(most);
}

// Whole numbers of characters on the count axis, even for a short text. The
// nice numbers start from the tick count, which they change: starting from
// the same count each time gives the same axis for the same counts, whatever
// was shown before.
void CodeHistogram::setCountRange(qsizetype most)
{
    const qsizetype top = std::max<qsizetype>(most, 4);
    if (top == m_countTop)
        return;
    m_countTop = top;
    m_countAxis->setTickCount(kCountTickCount);
    m_countAxis->setRange(0, top);
    m_countAxis->applyNiceNumbers();
}

qsizetype CodeHistogram::countShown(int code) const
{
    return qsizetype(m_bars->at(code));
}

void CodeHistogram::showBarTip(bool hovered, int code)
{
    if (!hovered || code >= m_counts.size()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), QStringLiteral("Code %1%2: %3")
                                           .arg(code)
                                           .arg(characterText(code))
                                           .arg(counted(m_counts[code], "character", "characters")));
}
