// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PeriodScore.h"
#include "frmPeriodChart.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QTest>
#include <QValueAxis>

#include <algorithm>

// The ranking window made on its own, with a ranking chosen for the case.
class PeriodChartTest : public QObject {
    Q_OBJECT

private slots:
    void barNumbersStandApart_data();
    void barNumbersStandApart();
    void periodLabelsStandApart_data();
    void periodLabelsStandApart();
};

// The rows crowd the numbers at the left end of the chart, in its middle and at its right end,
// with neighbouring best bars each time. The row with period 4 selected adds a fourth number,
// because 4 is not among its best three.
void PeriodChartTest::barNumbersStandApart_data()
{
    QTest::addColumn<QList<int>>("best");
    QTest::addColumn<int>("selected");
    QTest::newRow("periods 1, 2 and 3") << QList<int>{1, 2, 3} << 1;
    QTest::newRow("periods 2, 1 and 3, period 4 selected") << QList<int>{2, 1, 3} << 4;
    QTest::newRow("periods 16, 15 and 17") << QList<int>{16, 15, 17} << 16;
    QTest::newRow("periods 57, 56 and 55") << QList<int>{57, 56, 55} << 57;
}

// The numbers over the best bars and the selected one never run together,
// even over neighbouring bars of the smallest chart, and take no more room
// above the bars than a line of numbers.
void PeriodChartTest::barNumbersStandApart()
{
    QFETCH(QList<int>, best);
    QFETCH(int, selected);
    QList<PeriodScore> ranking;
    // The size is read before the append, so the scores run 3.00, 2.99, 2.98 in the order given:
    // bars of almost the same height, whose numbers would sit side by side.
    for (int period : best)
        ranking << PeriodScore{period, 0, 3.0 - 0.01 * ranking.size()};
    // The other periods up to 57 score from 1.0 to 1.6, well below the best three. Period 13, for
    // example, gets 1.0 + 6 * 0.1 = 1.6.
    for (int period = 1; period <= 57; ++period) {
        if (!best.contains(period))
            ranking << PeriodScore{period, 0, 1.0 + period % 7 * 0.1};
    }
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const PeriodScore& a, const PeriodScore& b) { return a.score > b.score; });
    frmPeriodChart chart;
    chart.showRanking(ranking, QString());
    chart.selectPeriod(selected);
    chart.resize(chart.minimumSizeHint());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    QList<QRectF> numbers;
    auto* view = chart.findChild<QChartView*>(QStringLiteral("chtPeriods"));
    QVERIFY(view);
    // The scene holds more than the numbers, so an item counts as one by being visible simple text
    // with a z value above 0. The size check after the loop keeps an empty list from passing the
    // overlap test.
    for (QGraphicsItem* item : view->scene()->items()) {
        if (item->isVisible() && dynamic_cast<QGraphicsSimpleTextItem*>(item) && item->zValue() > 0)
            numbers << item->sceneBoundingRect();
    }
    QCOMPARE(numbers.size(), best.contains(selected) ? 3 : 4);
    // Their room above the bars leaves the bars most of the plot's height.
    const auto vertical = view->chart()->axes(Qt::Vertical);
    auto* scores = vertical.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(vertical.first());
    QVERIFY(scores);
    // The top score is 3.0 in every row, so the axis may end at 4.5 at most.
    QVERIFY2(scores->max() <= 1.5 * ranking.first().score, qPrintable(QString::number(scores->max())));
    // Starting k after i compares each pair once, six pairs for four numbers. Rectangles that
    // merely touch do not count as intersecting.
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        for (qsizetype k = i + 1; k < numbers.size(); ++k)
            QVERIFY2(!numbers[i].intersects(numbers[k]),
                     qPrintable(QStringLiteral("numbers %1 and %2 overlap").arg(i).arg(k)));
    }
}

// An invalid size stands for the chart's minimum size, and 0 labels for a count that is not
// checked. The 13 labels are 1, then 5 to 55 in fives, then 57.
void PeriodChartTest::periodLabelsStandApart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("labels");
    QTest::newRow("smallest") << QSize() << 0;
    QTest::newRow("1200x640: every fifth and the ends") << QSize(1200, 640) << 13;
}

// The period axis's numbers do not run together, however narrow the bars.
void PeriodChartTest::periodLabelsStandApart()
{
    QFETCH(QSize, size);
    QFETCH(int, labels);
    frmPeriodChart chart;
    chart.showRanking({PeriodScore{57, 0, 3.0}, PeriodScore{1, 0, 2.0}}, QString());
    chart.resize(size.isValid() ? size : chart.minimumSizeHint());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    auto* view = chart.findChild<QChartView*>(QStringLiteral("chtPeriods"));
    QVERIFY(view);
    const auto horizontal = view->chart()->axes(Qt::Horizontal);
    auto* periods = horizontal.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(horizontal.first());
    QVERIFY(periods);
    QAbstractSeries* series = view->chart()->series().value(0);
    const QFontMetricsF metrics(periods->labelsFont());
    const QStringList shown = periods->categoriesLabels();
    if (labels > 0)
        QCOMPARE(shown.size(), labels);
    for (qsizetype i = 1; i < shown.size(); ++i) {
        const qreal left = view->chart()->mapToPosition(QPointF(periods->endValue(shown[i - 1]), 0), series).x();
        const qreal right = view->chart()->mapToPosition(QPointF(periods->endValue(shown[i]), 0), series).x();
        // Each label is taken as centred on its category's end value, so two neighbours need half
        // of each width between their centres: more than 15 px for widths of 10 and 20.
        const qreal room = (metrics.horizontalAdvance(shown[i - 1]) + metrics.horizontalAdvance(shown[i])) / 2;
        QVERIFY2(right - left > room, qPrintable(QStringLiteral("%1 and %2: %3 px apart, %4 px wide")
                                                     .arg(shown[i - 1], shown[i])
                                                     .arg(right - left)
                                                     .arg(room)));
    }
}

QTEST_MAIN(PeriodChartTest)
#include "tst_PeriodChart.moc"
