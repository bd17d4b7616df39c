// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ByteLineEdit.h"
#include "ConfidenceMarks.h"
#include "ControlNames.h"
#include "CounterLabel.h"
#include "DigitKey.h"
#include "EnglishPassage.h"
#include "PiKeyMessage.h"
#include "ScriptedDialogs.h"
#include "SlotRow.h"
#include "TempFolder.h"
#include "Workbench.h"
#include "WindowTest.h"
#include "frmVexlore.h"

#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

// After Suggest Shifts the counters show how sure the analysis is of each
// key position: an unsure one stands out, with its probability in its
// tooltip and accessible description, and the status bar sums it up.
class ConfidenceMarksTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    ConfidenceMarksTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    void wrongPositionsShowAsUnsure();
    void markStandsUnderItsOwnSlot_data();
    void markStandsUnderItsOwnSlot();

private:
    CounterLabel* counter(int position) const
    {
        return control<CounterLabel>(ControlNames::counterName(position));
    }
};

// At a character and a half per key position the suggestion has wrong
// positions (54 and 56 here); each shows as unsure, until its counter moves.
void ConfidenceMarksTest::wrongPositionsShowAsUnsure()
{
    const QByteArray plain = englishPassage().left(86);
    PiKeyMessage::load(*m_window, *m_dialogs, *m_folder, PiKeyMessage::enciphered(plain));
    QVERIFY(AnalysisMenuEntry::run(*m_window, QStringLiteral("Suggest Shifts")));

    const QList<int> wrong = PiKeyMessage::wrongPositions(m_window->workbench());
    QVERIFY(!wrong.isEmpty());
    QVERIFY2(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Suggested key: ")),
             qPrintable(m_window->statusBar()->currentMessage()));
    // The whole summary, of which the bar shows what fits.
    const QString summary = m_window->statusBar()->toolTip();
    for (int position : wrong) {
        QVERIFY2(counter(position)->accessibleDescription().startsWith(
                     QStringLiteral("Shift counter %1, unsure: ").arg(position)),
                 qPrintable(counter(position)->accessibleDescription()));
        QVERIFY(counter(position)->toolTip().contains(QStringLiteral("unsure")));
        QVERIFY(counter(position)->unsureMark());
        QVERIFY2(summary.contains(QStringLiteral("#%1 (").arg(position)), qPrintable(summary));
    }

    // A click moves the counter off the suggested key, and Undo back on it.
    const int first = wrong.first();
    click(ControlNames::plusButtonName(first));
    QCOMPARE(counter(first)->accessibleDescription(), QStringLiteral("Shift counter %1").arg(first));
    QVERIFY(!counter(first)->unsureMark());
    control<QAction>(QStringLiteral("mnuUndo"))->trigger();
    QVERIFY(counter(first)->accessibleDescription().contains(QStringLiteral("unsure")));

    // A new message drops the marks.
    PiKeyMessage::load(*m_window, *m_dialogs, *m_folder, "another message");
    QCOMPARE(counter(first)->accessibleDescription(), QStringLiteral("Shift counter %1").arg(first));
}

// The last counter of a row runs on under the slots that have none; its
// mark stands under its own slot all the same, in every column of it.
void ConfidenceMarksTest::markStandsUnderItsOwnSlot_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("unsure");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QRgb>("mark");
    QTest::newRow("57 unsure") << 57 << true << false << qRgb(0xff, 0xc8, 0x57);
    QTest::newRow("57 locked") << 57 << false << true << qRgb(0x1f, 0x4e, 0x99);
    QTest::newRow("40 unsure") << 40 << true << false << qRgb(0xff, 0xc8, 0x57);
    QTest::newRow("32 locked, end of the first row") << 32 << false << true << qRgb(0x1f, 0x4e, 0x99);
}

void ConfidenceMarksTest::markStandsUnderItsOwnSlot()
{
    QFETCH(int, position);
    QFETCH(bool, unsure);
    QFETCH(bool, locked);
    QFETCH(QRgb, mark);
    Workbench workbench;
    if (locked)
        workbench.lock(position, 3);
    QList<PositionConfidence> confidence(DigitKey::kLongestPeriod, PositionConfidence{0, 0.99, false, {}});
    confidence[position - 1].probability = unsure ? 0.3 : 0.99;
    ConfidenceMarks marks;
    marks.show(confidence, QList<int>(DigitKey::kLongestPeriod, 0));
    SlotRow row(position > 32 ? 33 : 1);
    row.setConfidenceMarks(&marks);
    row.resize(1366, row.sizeHint().height());
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.showCounters(workbench);

    // Which columns of the row show the mark, in the counters' line.
    const QImage image = row.grab().toImage();
    CounterLabel* label = row.counterLabels()[position - row.firstSlot()];
    const int top = label->geometry().top();
    QList<int> marked;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < top + label->height(); ++y) {
            if (image.pixel(x * image.devicePixelRatio(), y * image.devicePixelRatio()) == mark) {
                marked << x;
                break;
            }
        }
    }
    QVERIFY(!marked.isEmpty());
    ByteLineEdit* slot = row.slotBoxes()[position - row.firstSlot()];
    QVERIFY2(marked.first() >= slot->geometry().left() && marked.last() <= slot->geometry().right(),
             qPrintable(QStringLiteral("marked from %1 to %2, the slot from %3 to %4")
                            .arg(marked.first())
                            .arg(marked.last())
                            .arg(slot->geometry().left())
                            .arg(slot->geometry().right())));
    QVERIFY(marked.last() - marked.first() >= slot->width() - 3);
}

QTEST_MAIN(ConfidenceMarksTest)
#include "tst_ConfidenceMarks.moc"
