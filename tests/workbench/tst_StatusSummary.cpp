// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusSummary.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

// The summary of a key's confidence in a status bar of some width: as many
// of the first unsure positions as fit, the rest counted, the whole summary
// in the bar's tooltip and accessible description while it shows.
class StatusSummaryTest : public QObject {
    Q_OBJECT

private slots:
    void summaryFitsTheBar_data();
    void summaryFitsTheBar();
};

namespace {

const QString kCountOnly = QStringLiteral("Suggested key: 38 of 57 positions sure; unsure: 19 positions.");

// 57 positions, every third unsure (19 of them), at 40%.
QList<PositionConfidence> confidence()
{
    QList<PositionConfidence> positions(57, PositionConfidence{0, 0.99, false, {}});
    for (int position = 1; position <= 57; position += 3)
        positions[position - 1].probability = 0.4;
    return positions;
}

}

void StatusSummaryTest::summaryFitsTheBar_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("countOnly");
    QTest::newRow("wide: every position") << 3000 << QString() << true << false;
    QTest::newRow("1366: the first and a count") << 1366 << QString() << false << false;
    QTest::newRow("960, a note after it") << 960 << QStringLiteral("Flags of other periods are armed.") << false
                                          << false;
    QTest::newRow("480: the first and a count") << 480 << QString() << false << false;
    // Just wider than the summary that counts every unsure position.
    QTest::newRow("narrow: only a count") << 0 << QString() << false << true;
}

void StatusSummaryTest::summaryFitsTheBar()
{
    QFETCH(int, width);
    QFETCH(QString, note);
    QFETCH(bool, all);
    QFETCH(bool, countOnly);
    QMainWindow window;
    QStatusBar* bar = window.statusBar();
    if (width == 0)
        width = QFontMetrics(bar->font()).horizontalAdvance(kCountOnly) + 45;
    window.resize(width, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(bar->width(), width);
    StatusSummary summary(*bar);
    const QString shown = summary.fitted(confidence(), note);
    bar->showMessage(shown);

    const QString whole = bar->toolTip();
    QCOMPARE(bar->accessibleDescription(), whole);
    QVERIFY2(whole.startsWith(QStringLiteral("Suggested key: 38 of 57 positions sure; unsure: #1 (40%), #4 (40%), ")),
             qPrintable(whole));
    QVERIFY(whole.contains(QStringLiteral(", #55 (40%).")));
    if (!note.isEmpty()) {
        QVERIFY(shown.endsWith(u' ' + note));
        QVERIFY(whole.endsWith(u' ' + note));
    }
    QVERIFY2(QFontMetrics(bar->font()).horizontalAdvance(shown) <= bar->width(), qPrintable(shown));
    QCOMPARE(shown == whole, all);
    if (countOnly)
        QCOMPARE(shown, kCountOnly);
    if (!all) {
        const QRegularExpressionMatch counted
            = QRegularExpression(QStringLiteral("unsure: (?:.* and (\\d+) more|(\\d+) positions)\\.")).match(shown);
        QVERIFY2(counted.hasMatch(), qPrintable(shown));
        const int rest = counted.captured(1).isEmpty() ? counted.captured(2).toInt() : counted.captured(1).toInt();
        QCOMPARE(shown.count(u'#') + rest, 19);
    }

    // A summary that reads the same in the bar but lists other positions
    // behind it: the bar's text stays, its whole list follows.
    if (!all) {
        QList<PositionConfidence> other = confidence();
        other[54].probability = 0.99;
        other[55].probability = 0.4;
        QCOMPARE(summary.fitted(other, note), shown);
        bar->showMessage(shown);
        QVERIFY2(bar->toolTip().contains(QStringLiteral("#56 (40%)")), qPrintable(bar->toolTip()));
        QVERIFY(!bar->toolTip().contains(QStringLiteral("#55 (")));
    }

    // Another note clears them.
    bar->showMessage(QStringLiteral("Something else."));
    QCOMPARE(bar->toolTip(), QString());
    QCOMPARE(bar->accessibleDescription(), QString());
}

QTEST_MAIN(StatusSummaryTest)
#include "tst_StatusSummary.moc"
