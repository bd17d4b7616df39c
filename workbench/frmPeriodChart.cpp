// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmPeriodChart.h"

#include "BarNumbers.h"
#include "KeyAnalysis.h"
#include "NamedButton.h"
#include "WindowPlacement.h"
#include "Workbench.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace {

// Shows a ranking of key periods as a bar chart and as a list, and reports the period the user
// picks. showRanking() stores the ranking and fills both. The list's current item is the one
// record of the selection: a click on a bar only selects the list row, and the change of row then
// updates the button, the marked bar and the numbers over the bars. Bars count from 0 and periods
// from 1, so period 16 is bar 15. The numbers depend on the plot's size and the score axis, so
// they are laid again when the plot area changes.
constexpr QSize kUsualSize(1200, 640);
constexpr int kLeastListWidth = 280;
// Below this height the chart leaves out its title, legend and axis titles,
// which would leave the bars and the axes' numbers no room.
constexpr int kRoomyChartHeight = 260;

enum Column { PeriodColumn, ScoreColumn, DecodeColumn, StrengthColumn, ColumnCount };

const QColor kOtherColour(0x5b, 0x7d, 0xa8);
const QColor kBestColour(0xe0, 0x7b, 0x1f);
const QColor kSelectedColour(0xb0, 0x20, 0x20);

QString scoreText(double score)
{
    return QString::number(score, 'f', 2);
}

QBarSet* createBarSet(const QString& name, const QColor& colour)
{
    auto* set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour.darker(130));
    set->setSelectedColor(kSelectedColour);
    // One zero per period gives replaceValues() a bar to replace at every index; a set left empty
    // would have none.
    for (int period = 1; period <= DigitKey::kLongestPeriod; ++period)
        set->append(0);
    return set;
}

void replaceValues(QBarSet* set, const QList<qreal>& values)
{
    for (int i = 0; i < values.size(); ++i)
        set->replace(i, values[i]);
}

// Bar i stands at i, for period i + 1.
QCategoryAxis* createPeriodAxis()
{
    auto* axis = new QCategoryAxis;
    axis->setTitleText(QStringLiteral("Key period"));
    // Half a bar of room at each end: with 57 periods the bars stand at 0 to 56 and the axis runs
    // from -0.5 to 56.5, so the first and last bar are not cut in half.
    axis->setRange(-0.5, DigitKey::kLongestPeriod - 0.5);
    axis->setStartValue(-0.5);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setGridLineVisible(false);
    return axis;
}

// The labels name every fifth period and the ends, since 57 labels do not
// fit side by side; where bars are too narrow for 55 and 57 to stand apart,
// 55 is left out.
void labelPeriods(QCategoryAxis* axis, qreal barWidth)
{
    const QFontMetricsF metrics(axis->labelsFont());
    const int last = DigitKey::kLongestPeriod;
    const int lastFifth = last / 5 * 5;
    // With 57 periods the last fifth is 55, two bars from the end. At 21 pixels a bar that leaves
    // 42 pixels between the two label centres, which must hold the width of one label and a gap of
    // 6.
    const bool nearLast = (last - lastFifth) * barWidth < metrics.horizontalAdvance(QStringLiteral("55")) + 6;
    QStringList labels{QStringLiteral("1")};
    for (int period = 5; period < last && !(period == lastFifth && nearLast); period += 5)
        labels << QString::number(period);
    labels << QString::number(last);
    // Changing labels can lay the chart out anew, and a changed plot area calls this function
    // again; stopping at equal labels keeps that from going on.
    if (axis->categoriesLabels() == labels)
        return;
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    // A label stands at its bar's index, so "55" goes to 54.
    for (const QString& label : labels)
        axis->append(label, label.toInt() - 1);
}

QTreeWidgetItem* createRow(const PeriodScore& score)
{
    auto* row = new QTreeWidgetItem;
    row->setText(PeriodColumn, QString::number(score.period));
    // The number itself is stored beside the text, and selectedPeriod() and selectPeriod() read it
    // from here.
    row->setData(PeriodColumn, Qt::UserRole, score.period);
    row->setText(StrengthColumn, Workbench::bitListEntry(score.period));
    row->setText(ScoreColumn, scoreText(score.score));
    if (score.decodeSteps > 0)
        row->setText(DecodeColumn, QString::number(score.decodeSteps));
    for (int column : {PeriodColumn, ScoreColumn})
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(DecodeColumn, Qt::AlignCenter);
    return row;
}

}

frmPeriodChart::frmPeriodChart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPeriodChart"));
    setWindowTitle(QStringLiteral("Find Key Period"));
    createControls();
    createLayout();
    connectControls();
    resize(kUsualSize);
}

void frmPeriodChart::createControls()
{
    m_advice = new QLabel;
    m_advice->setObjectName(QStringLiteral("lblAdvice"));
    m_advice->setWordWrap(true);
    QFont adviceFont = m_advice->font();
    adviceFont.setBold(true);
    m_advice->setFont(adviceFont);

    createChart();

    m_periods = new QTreeWidget;
    m_periods->setObjectName(QStringLiteral("lstPeriods"));
    m_periods->setAccessibleName(QStringLiteral("Key periods, best first"));
    m_periods->setRootIsDecorated(false);
    m_periods->setColumnCount(ColumnCount);
    m_periods->setHeaderLabels({QStringLiteral("Period"), QStringLiteral("Score"), QStringLiteral("Decode clicks"),
                                QStringLiteral("Bit strength")});
    m_periods->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_periods->setMinimumWidth(kLeastListWidth);

    m_use = createNamedButton(QStringLiteral("cmdUsePeriod"), QStringLiteral("Use This Period"));
    m_use->setToolTip(QStringLiteral("Picks the selected period in the bit list and arms it at once."));
    m_use->setEnabled(false);
    // Return in the list already uses its period.
    clickOnReturnWhenFocused(m_use);
}

void frmPeriodChart::createChart()
{
    m_otherScores = createBarSet(QStringLiteral("Score"), kOtherColour);
    m_bestScores = createBarSet(QStringLiteral("Best %1 periods").arg(kMarkedCount), kBestColour);
    // Each period has its score in one of the two sets and 0 in the other, so stacking them gives
    // one bar of the right height in the right colour, where a plain bar series would put two bars
    // side by side.
    m_series = new QStackedBarSeries;
    m_series->append(m_otherScores);
    m_series->append(m_bestScores);
    m_series->setBarWidth(0.8);

    m_chart = new QChart;
    m_chart->addSeries(m_series);
    m_chart->legend()->setAlignment(Qt::AlignBottom);

    m_periodAxis = createPeriodAxis();
    // A first estimate from the usual window width, 1200 / 57 = 21 pixels in whole numbers;
    // plotAreaChanged brings the real width later.
    labelPeriods(m_periodAxis, kUsualSize.width() / DigitKey::kLongestPeriod);
    m_chart->addAxis(m_periodAxis, Qt::AlignBottom);
    m_series->attachAxis(m_periodAxis);

    m_scoreAxis = new QValueAxis;
    m_scoreAxis->setTitleText(QStringLiteral("Bits per character"));
    m_scoreAxis->setLabelFormat(QStringLiteral("%.1f"));
    m_scoreAxis->setRange(0, 1);
    m_chart->addAxis(m_scoreAxis, Qt::AlignLeft);
    m_series->attachAxis(m_scoreAxis);

    // One more than the marked periods, for a selected period that is not among them.
    m_barNumbers = std::make_unique<BarNumbers>(m_chart, m_series, kMarkedCount + 1);

    m_chartView = new QChartView(m_chart);
    m_chartView->setObjectName(QStringLiteral("chtPeriods"));
    m_chartView->setAccessibleName(QStringLiteral("Bar chart of the score of each key period"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    // Small enough to fit between the slot rows and the message's commands on
    // a low screen.
    m_chartView->setMinimumSize(420, 150);
    m_chartView->setAccessibleDescription(chartTitle());
    // The list beside it is the keyboard's way to the periods.
    m_chartView->setFocusPolicy(Qt::NoFocus);
}

void frmPeriodChart::createLayout()
{
    auto* side = new QVBoxLayout;
    side->addWidget(m_periods, 1);
    side->addWidget(m_use);

    auto* body = new QHBoxLayout;
    body->addWidget(m_chartView, 1);
    body->addLayout(side);

    auto* page = new QVBoxLayout(this);
    page->addWidget(m_advice);
    page->addLayout(body, 1);
}

void frmPeriodChart::connectControls()
{
    for (QBarSet* set : {m_otherScores, m_bestScores}) {
        connect(set, &QBarSet::clicked, this, [this](int index) { selectPeriod(index + 1); });
        connect(set, &QBarSet::hovered, this, &frmPeriodChart::showBarTip);
    }
    connect(m_periods, &QTreeWidget::currentItemChanged, this, [this] {
        m_use->setEnabled(selectedPeriod() > 0);
        markSelectedBar();
        placeBarNumbers();
    });
    connect(m_chart, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        labelPeriods(m_periodAxis, plot.width() / DigitKey::kLongestPeriod);
        placeBarNumbers();
    });
    connect(m_periods, &QTreeWidget::itemActivated, this, &frmPeriodChart::usePeriod);
    connect(m_use, &QPushButton::clicked, this, &frmPeriodChart::usePeriod);
}

QString frmPeriodChart::chartTitle()
{
    return QStringLiteral("Score of each key period: the higher, the better it explains the message");
}

void frmPeriodChart::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The chart's own height decides, not the window's, since the advice above it takes a share
    // that varies with its wrapping. Clearing the title also matters to placeBarNumbers(), which
    // then lets the numbers reach up to the chart's margin.
    const bool roomy = m_chartView->height() >= kRoomyChartHeight;
    m_chart->setTitle(roomy ? chartTitle() : QString());
    m_chart->legend()->setVisible(roomy);
    for (QAbstractAxis* axis : m_chart->axes())
        axis->setTitleVisible(roomy);
}

void frmPeriodChart::showRanking(const QList<PeriodScore>& ranking, const QString& advice)
{
    // Stored first, because selecting a period below already lays the bar numbers, and these are
    // read from m_ranking.
    m_ranking = ranking;
    m_advice->setText(advice);
    m_advice->setAccessibleName(advice);
    fillChart(ranking);
    fillList(ranking);
    if (!ranking.isEmpty())
        selectPeriod(ranking.first().period);
    // An empty ranking selects no row, so this call is what brings the numbers up to date then.
    placeBarNumbers();
}

void frmPeriodChart::fillChart(const QList<PeriodScore>& ranking)
{
    QList<qreal> others(DigitKey::kLongestPeriod, 0);
    QList<qreal> best(DigitKey::kLongestPeriod, 0);
    // Stays 0 for an empty ranking or one without a score above 0; the axis then runs from 0 to 1
    // rather than over an empty range.
    qreal top = 0;
    for (qsizetype rank = 0; rank < ranking.size(); ++rank) {
        // The rank picks the set and the period picks the bar, so the ranking must be ordered best
        // first and hold only periods from 1 to DigitKey::kLongestPeriod.
        const PeriodScore& score = ranking[rank];
        (rank < kMarkedCount ? best : others)[score.period - 1] = score.score;
        top = std::max<qreal>(top, score.score);
    }
    replaceValues(m_otherScores, others);
    replaceValues(m_bestScores, best);
    // Room above the highest bar for its number.
    m_scoreAxis->setRange(0, top > 0 ? top * 1.08 : 1);
    // Widens the range to round tick values. A top score of 2.5 asks for 2.7 above, and the axis
    // may end somewhat higher.
    m_scoreAxis->applyNiceNumbers();
}

void frmPeriodChart::fillList(const QList<PeriodScore>& ranking)
{
    m_periods->clear();
    for (const PeriodScore& score : ranking)
        m_periods->addTopLevelItem(createRow(score));
    fitListToColumns();
}

// The list is made wide enough for all its columns, so that no entry is cut
// off and the list does not scroll sideways.
void frmPeriodChart::fitListToColumns()
{
    const QAbstractItemModel* rows = m_periods->model();
    int columns = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        // The header's own width is the least a column gets, so an empty list still shows its
        // headings in full.
        int widest = m_periods->header()->sectionSizeHint(column);
        for (int row = 0; row < rows->rowCount(); ++row)
            widest = std::max(widest, m_periods->sizeHintForIndex(rows->index(row, column)).width());
        columns += widest;
    }
    // Counted even while no scroll bar shows, so that one appearing does not cover the last
    // column.
    const int scrollBar = m_periods->verticalScrollBar()->sizeHint().width();
    m_periods->setMinimumWidth(std::max(kLeastListWidth, columns + scrollBar + 2 * m_periods->frameWidth()));
}

int frmPeriodChart::selectedPeriod() const
{
    const QTreeWidgetItem* row = m_periods->currentItem();
    // Periods start at 1, which leaves 0 free to mean that no row is selected.
    return row ? row->data(PeriodColumn, Qt::UserRole).toInt() : 0;
}

void frmPeriodChart::selectPeriod(int period)
{
    // Searched by period, as the rows stand in order of rank. A period that is not in the list
    // leaves the selection as it was.
    for (int i = 0; i < m_periods->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_periods->topLevelItem(i);
        if (row->data(PeriodColumn, Qt::UserRole).toInt() == period) {
            m_periods->setCurrentItem(row);
            m_periods->scrollToItem(row);
            return;
        }
    }
}

void frmPeriodChart::placeBetween(const QRect& above, const QRect& below)
{
    placeWindowBetween(*this, kUsualSize, above, below);
}

void frmPeriodChart::markSelectedBar()
{
    const int period = selectedPeriod();
    for (QBarSet* set : {m_otherScores, m_bestScores}) {
        // The bar is selected in both sets without asking which one holds the score; in the other
        // its height is 0, so nothing shows there. The old mark must go first, or earlier
        // selections would stay coloured.
        set->deselectAllBars();
        if (period > 0)
            set->selectBar(period - 1);
    }
}

// Where the numbers stand higher than they may, the score axis grows to make
// room for them. They may stand over the plot's top margin when no title
// stands there.
void frmPeriodChart::placeBarNumbers()
{
    const qreal limit = m_chart->title().isEmpty() ? m_chart->margins().top() : m_chart->plotArea().top();
    // Pixels count downwards, so a positive result is how far the highest number stands over the
    // limit: a limit of 10 and a number at 4 give 6.
    const qreal above = limit - layBarNumbers();
    // A plot without height, as before the first layout, would make the division below fail.
    if (above <= 0 || m_chart->plotArea().height() <= 0)
        return;
    // Converts pixels to score. On an axis from 0 to 3 over 300 pixels each pixel is worth 0.01,
    // so 6 pixels too many, with 2 spare, raise the maximum by 0.08 to 3.08 before it is rounded.
    const qreal valuePerPixel = (m_scoreAxis->max() - m_scoreAxis->min()) / m_chart->plotArea().height();
    m_scoreAxis->setMax(m_scoreAxis->max() + (above + 2) * valuePerPixel);
    m_scoreAxis->applyNiceNumbers();
    // The new range has made the bars shorter, so their numbers need new positions.
    layBarNumbers();
}

qreal frmPeriodChart::layBarNumbers()
{
    // The best periods get numbers in any case; the selected one joins them only if it ranks
    // lower, so that it is not numbered twice. A ranking shorter than kMarkedCount is simply taken
    // whole.
    QList<PeriodScore> numbered = m_ranking.mid(0, kMarkedCount);
    const int selected = selectedPeriod();
    for (const PeriodScore& score : m_ranking.mid(kMarkedCount)) {
        if (score.period == selected)
            numbered << score;
    }
    QList<BarNumbers::Bar> bars;
    for (const PeriodScore& score : std::as_const(numbered)) {
        bars << BarNumbers::Bar{score.period - 1, score.score, QString::number(score.period),
                                score.period == selected ? kSelectedColour : kBestColour.darker(130)};
    }
    return m_barNumbers->show(bars);
}

void frmPeriodChart::showBarTip(bool hovered, int index)
{
    if (!hovered) {
        QToolTip::hideText();
        return;
    }
    const int period = index + 1;
    // Looked up in the ranking, not read from the bar, whose value may be the 0 of the other set.
    // A period without a score gets no tip.
    for (const PeriodScore& score : m_ranking) {
        if (score.period == period) {
            QToolTip::showText(QCursor::pos(), QStringLiteral("Key period %1: score %2").arg(period).arg(scoreText(score.score)));
            return;
        }
    }
}

void frmPeriodChart::usePeriod()
{
    // Without a selected row the period is 0 and nothing is emitted.
    if (const int period = selectedPeriod(); period > 0)
        emit periodChosen(period);
}
