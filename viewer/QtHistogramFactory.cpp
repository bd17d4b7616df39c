// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtHistogramFactory.h"

#include "CodeHistogram.h"

// Creates the chart without a parent, and the unchecked cast in showCounts relies on getting such
// a widget back.
QWidget* QtHistogramFactory::createHistogram()
{
    return new CodeHistogram;
}

void QtHistogramFactory::showCounts(QWidget* histogram, const QList<qsizetype>& counts)
{
    static_cast<CodeHistogram*>(histogram)->showCounts(counts);
}
