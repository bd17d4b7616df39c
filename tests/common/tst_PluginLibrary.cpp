// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HistogramFactory.h"
#include "LoadedLinePrinter.h"
#include "PeriodChartFactory.h"
#include "PluginLibrary.h"
#include "PrinterFactory.h"

#include <QTest>

// The chart libraries are found beside the program's bin/ folder and give the
// interface they were built for; a library that is missing or of another
// kind gives nothing, and the reason names the file.
class PluginLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void chartLibrariesGiveTheirInterfaces();
    void missingLibrarySaysWhichFile();
    void printingLibraryGivesAPrinter();
    void printerWithoutItsLibrarySaysWhy();
};

void PluginLibraryTest::chartLibrariesGiveTheirInterfaces()
{
    PluginLibrary periodCharts(QStringLiteral("vexlab-charts"));
    QVERIFY2(periodCharts.instance<PeriodChartFactory>(), qPrintable(periodCharts.errorString()));
    QVERIFY(!periodCharts.instance<HistogramFactory>());

    PluginLibrary histograms(QStringLiteral("lensor-charts"));
    QVERIFY2(histograms.instance<HistogramFactory>(), qPrintable(histograms.errorString()));
    QVERIFY(!histograms.instance<PeriodChartFactory>());
}

void PluginLibraryTest::missingLibrarySaysWhichFile()
{
    PluginLibrary missing(QStringLiteral("no-such-charts"));
    QVERIFY(!missing.instance<PeriodChartFactory>());
    QVERIFY2(missing.errorString().contains(QStringLiteral("/lib/vexlore/libno-such-charts.so")),
             qPrintable(missing.errorString()));
}

void PluginLibraryTest::printingLibraryGivesAPrinter()
{
    PluginLibrary printing(QStringLiteral("vexlore-print"));
    auto* factory = printing.instance<PrinterFactory>();
    QVERIFY2(factory, qPrintable(printing.errorString()));
    QVERIFY(factory->createPrinter());
    QVERIFY(!printing.instance<PeriodChartFactory>());
}

// Print asks first whether it can print; without its library the answer is
// why, never a crash, and the lines go nowhere.
void PluginLibraryTest::printerWithoutItsLibrarySaysWhy()
{
    LoadedLinePrinter printer(QStringLiteral("no-such-print"));
    QVERIFY2(printer.unavailableReason().contains(QStringLiteral("/lib/vexlore/libno-such-print.so")),
             qPrintable(printer.unavailableReason()));
    printer.printLine("line");
    printer.newPage();
    printer.endDocument();
}

QTEST_MAIN(PluginLibraryTest)
#include "tst_PluginLibrary.moc"
