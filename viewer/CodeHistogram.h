// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChartView>
#include <QList>

class QBarSet;
class QValueAxis;

// A bar chart of how many characters of each code 0 to 255 a text holds.
class CodeHistogram : public QChartView {
    Q_OBJECT

public:
    explicit CodeHistogram(QWidget* parent = nullptr);

    // 256 counts, one per code; an empty list empties the chart.
    void showCounts(const QList<qsizetype>& counts);
    // The count shown for a code.
    qsizetype countShown(int code) const;

private:
    void showBarTip(bool hovered, int code);
    void setCountRange(qsizetype most);

    QList<qsizetype> m_counts;
    QBarSet* m_bars = nullptr;
    QValueAxis* m_countAxis = nullptr;
    qsizetype m_countTop = -1;
};
