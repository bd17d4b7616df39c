// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ControlNames.h"
#include "EnglishPassage.h"
#include "PiKeyMessage.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTest.h"
#include "frmVexlore.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>

// The status bar's summary of a suggested key on the screen the test runs
// on, the window maximised: on a long key with many unsure positions the
// bar shows the first of them and how many more, all of it in sight, and
// its tooltip and accessible description hold the whole list.
class ConfidenceSummaryTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    ConfidenceSummaryTest() : WindowTest(QStringLiteral("vexlab"), Opened::MaximizedAndActive) { }

private slots:
    void summaryFitsTheBar();
};

namespace {

// The room the bar draws its message in: its width less the margins it
// keeps at both ends and the size grip.
int messageRoom(QStatusBar* bar)
{
    const auto* grip = bar->findChild<QSizeGrip*>();
    return bar->width() - 18 - (grip && grip->isVisible() ? grip->width() : 0);
}

}

void ConfidenceSummaryTest::summaryFitsTheBar()
{
    // About one character per key position: many positions stay unsure.
    const QByteArray plain = englishPassage().left(64);
    PiKeyMessage::load(*m_window, *m_dialogs, *m_folder, PiKeyMessage::enciphered(plain));
    QVERIFY(AnalysisMenuEntry::run(*m_window, QStringLiteral("Suggest Shifts")));

    QStatusBar* bar = m_window->statusBar();
    const QString shown = bar->currentMessage();
    const QString whole = bar->toolTip();
    QCOMPARE(bar->accessibleDescription(), whole);
    const QFontMetrics metrics(bar->font());
    // The fixture is one whose whole summary is too long for the bar.
    QVERIFY2(metrics.horizontalAdvance(whole) > messageRoom(bar), qPrintable(whole));
    QVERIFY2(metrics.horizontalAdvance(shown) <= messageRoom(bar),
             qPrintable(QStringLiteral("%1 px in %2 px: %3")
                            .arg(metrics.horizontalAdvance(shown))
                            .arg(messageRoom(bar))
                            .arg(shown)));

    // The bar names the first unsure positions and counts the rest; the
    // whole list names every counter that reads as unsure.
    QList<int> unsure;
    for (int position = 1; position <= PiKeyMessage::kKey.size(); ++position) {
        if (control<QLabel>(ControlNames::counterName(position))->accessibleDescription().contains(u"unsure"))
            unsure << position;
    }
    const QRegularExpressionMatch counted
        = QRegularExpression(QStringLiteral("(?:unsure: |, )(#\\d+ \\(\\d+%\\)) and (\\d+) more\\.$")).match(shown);
    QVERIFY2(counted.hasMatch(), qPrintable(shown));
    const qsizetype listed = shown.count(u'#');
    QCOMPARE(listed + counted.captured(2).toInt(), unsure.size());
    QVERIFY(shown.contains(QStringLiteral("unsure: #%1 (").arg(unsure.first())));
    for (int position : unsure)
        QVERIFY2(whole.contains(QStringLiteral("#%1 (").arg(position)), qPrintable(QString::number(position)));
    QVERIFY(whole.startsWith(shown.left(shown.indexOf(QStringLiteral(" and ")))));

    // Another note takes the summary's place, and its whole list with it.
    click(QStringLiteral("cmdApply"));
    QTRY_VERIFY(bar->currentMessage() != shown);
    QCOMPARE(bar->toolTip(), QString());
}

QTEST_MAIN(ConfidenceSummaryTest)
#include "tst_ConfidenceSummary.moc"
