// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BarNumbers.h"
#include "PeriodScore.h"

#include <QDialog>
#include <QList>
#include <memory>

class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QStackedBarSeries;
class QLabel;
class QPushButton;
class QTreeWidget;
class QValueAxis;

// The window of Find Key Period: a bar chart of the score of every key
// period 1 to 57 with the best ones marked, the periods in ranked order,
// and Use This Period, which hands the chosen period back to the workbench.
// A bar clicked in the chart selects its period in the list. A dialog that
// does not block the workbench, so that a screen reader meets it as a window
// with its title.
class frmPeriodChart : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMarkedCount = 3;

    explicit frmPeriodChart(QWidget* parent = nullptr);

    // Shows a ranking, best first, with the sentence that says what it means;
    // the best period is selected.
    void showRanking(const QList<PeriodScore>& ranking, const QString& advice);
    // The period selected in the list; 0 when none is.
    int selectedPeriod() const;
    void selectPeriod(int period);
    // Places the window under `above` and over `below` (areas of the screen
    // in global coordinates), within the screen; where the room between them
    // is too low for its least height, it covers the lower part of `above`.
    void placeBetween(const QRect& above, const QRect& below);

signals:
    void periodChosen(int period);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static QString chartTitle();
    void createControls();
    void createChart();
    void createLayout();
    void connectControls();

    void fillChart(const QList<PeriodScore>& ranking);
    void fillList(const QList<PeriodScore>& ranking);
    void fitListToColumns();
    void markSelectedBar();
    // The period's number stands above each marked bar and the selected one.
    void placeBarNumbers();
    // Places the numbers and returns the top of the highest one.
    qreal layBarNumbers();
    void showBarTip(bool hovered, int index);
    void usePeriod();

    QList<PeriodScore> m_ranking;
    QLabel* m_advice = nullptr;
    QChart* m_chart = nullptr;
    QChartView* m_chartView = nullptr;
    QBarSet* m_otherScores = nullptr;
    QBarSet* m_bestScores = nullptr;
    QStackedBarSeries* m_series = nullptr;
    std::unique_ptr<BarNumbers> m_barNumbers;
    QValueAxis* m_scoreAxis = nullptr;
    QCategoryAxis* m_periodAxis = nullptr;
    QTreeWidget* m_periods = nullptr;
    QPushButton* m_use = nullptr;
};
