// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PeriodChartFactory.h"

#include <QObject>

// The root object of the library vexlab-charts.
class QtPeriodChartFactory : public QObject, public PeriodChartFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PeriodChartFactory_iid)
    Q_INTERFACES(PeriodChartFactory)

public:
    QWidget* createWindow(QWidget* parent, std::function<void(int)> periodChosen) override;
    void showRanking(QWidget* window, const QList<PeriodScore>& ranking, const QString& advice) override;
    void placeBetween(QWidget* window, const QRect& above, const QRect& below) override;
};
