// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HistogramFactory.h"

#include <QObject>

// The root object of the library lensor-charts.
class QtHistogramFactory : public QObject, public HistogramFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HistogramFactory_iid)
    Q_INTERFACES(HistogramFactory)

public:
    QWidget* createHistogram() override;
    void showCounts(QWidget* histogram, const QList<qsizetype>& counts) override;
};
