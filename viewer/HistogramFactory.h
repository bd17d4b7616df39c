// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QtPlugin>

class QWidget;

// Makes the histogram of character codes, CodeHistogram. It lives in the
// library lensor-charts, which links Qt Charts and which the viewer opens
// only when the first histogram is shown.
class HistogramFactory {
public:
    virtual ~HistogramFactory() = default;

    virtual QWidget* createHistogram() = 0;
    // 256 counts, one per code, in a histogram made by createHistogram; an
    // empty list empties it.
    virtual void showCounts(QWidget* histogram, const QList<qsizetype>& counts) = 0;
};

#define HistogramFactory_iid "org.vexlore.HistogramFactory/1"
Q_DECLARE_INTERFACE(HistogramFactory, HistogramFactory_iid)
