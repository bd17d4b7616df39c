// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ByteText.h"
#include "ControlNames.h"
#include "DigitKey.h"
#include "EnglishPassage.h"
#include "FocusedButtonKeys.h"
#include "RecordingPrinter.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "Transposition.h"
#include "WindowTest.h"
#include "frmPeriodChart.h"
#include "frmVexlore.h"

#include <QAccessible>
#include <QAbstractAxis>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

// The Analysis menu of the workbench window, triggered through its menu
// entries, with the period chart's controls clicked as a user clicks them.
class AnalysisMenuTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    AnalysisMenuTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    void menuHoldsBothEntriesAndChartIsMadeOnFirstUse();
    void chartShowsEveryPeriodWithBestMarked_data();
    void chartShowsEveryPeriodWithBestMarked();
    void clickedBarIsTheUsedPeriod();
    void listPicksPeriodFromKeyboard();
    void suggestShiftsMovesCountersButNotTheMessage();
    void suggestShiftsWithoutPeriodSaysWhy();
    void loadClosesRankingOfOldMessage();
    void rankedPeriodServesAfterTheAdvisedDecodeClicks();
    void usedPeriodServesTheNextCommandAtOnce();
    void usedPeriodIsArmedAloneAfterEarlierWork();
    void suggestShiftsNamesOtherArmedPeriods();

private:
    // The parent decides which window is searched: m_window for the workbench's buttons, the chart
    // for its own.
    void click(QWidget* parent, const QString& buttonName)
    {
        QTest::mouseClick(control<QPushButton>(parent, buttonName), Qt::LeftButton);
    }
    // The entry is found by its exact text, dots included, and that text is the failure message,
    // so a renamed entry is easy to spot.
    void trigger(const QString& entry);
    void loadMessage(const QByteArray& message);
    // Leaves the period of every listed entry armed and the last one as the key period.
    void pickBitEntries(const QList<int>& periods);
    QList<int> armedPeriods() const;
    // The chart is looked up as a child of the workbench window, so a test has to trigger Find Key
    // Period before it calls this.
    frmPeriodChart* chartWindow() const { return control<frmPeriodChart>(m_window, QStringLiteral("frmPeriodChart")); }
};

namespace {

// Twelve digits, so the tests that use this key expect period 12, which is index 11 of the bit
// list and "96 Bit Encryption".
const QByteArray kKey = "314159265358";

QByteArray cipherOf(const QByteArray& plain, const QByteArray& key)
{
    return DigitKey::encipher(plain, DigitKey::shiftValues(key)).text;
}

// The status bar after a key the analysis is sure of in every position.
QString sureKeyNote(qsizetype period)
{
    // One arg() call replaces both %1 markers: period 12 gives "Suggested key: 12 of 12 positions
    // sure."
    return QStringLiteral("Suggested key: %1 of %1 positions sure.").arg(period);
}

QList<QBarSet*> barSets(QChartView* view)
{
    // value(0) gives null for a chart without series, and the cast passes null on, so such a chart
    // yields an empty list here instead of a crash.
    auto* series = qobject_cast<QStackedBarSeries*>(view->chart()->series().value(0));
    return series ? series->barSets() : QList<QBarSet*>();
}

// The periods in the order of the rows, best first, read from the first column. The tests use a
// row's index as its rank, so row 3 is the fourth best.
QList<int> periodsInList(QTreeWidget* list)
{
    QList<int> periods;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        periods << list->topLevelItem(row)->text(0).toInt();
    return periods;
}

}

void AnalysisMenuTest::trigger(const QString& entry)
{
    QVERIFY2(AnalysisMenuEntry::run(*m_window, entry), qPrintable(entry));
}

void AnalysisMenuTest::loadMessage(const QByteArray& message)
{
    m_folder->write("cipher.txt", Records::encode(TextRecord{message}));
    // The dialog's answer must be waiting before Load is clicked.
    m_dialogs->fileAnswers << m_folder->path("cipher.txt");
    click(m_window, QStringLiteral("cmdLoad"));
    // Load has to take the bytes unchanged, or the rankings and shifts checked later would belong
    // to another message.
    QCOMPARE(m_window->workbench().message(), message);
}

void AnalysisMenuTest::menuHoldsBothEntriesAndChartIsMadeOnFirstUse()
{
    // The File and Edit menus come first, the Analysis menu after them, and Help last.
    const QList<QAction*> menus = m_window->menuBar()->actions();
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus.first()->text(), QStringLiteral("&File"));
    QCOMPARE(menus[2]->text(), QStringLiteral("&Analysis"));
    QStringList entries;
    for (QAction* action : menus[2]->menu()->actions())
        entries << action->text();
    // The empty text in the expected list is the separator, an action without a text.
    QCOMPARE(entries, QStringList({QStringLiteral("Find Key Period..."), QStringLiteral("Suggest Shifts"),
                                   QStringLiteral("Place Known Text..."), QString(), QStringLiteral("Alternatives..."),
                                   QStringLiteral("Unlock All Key Positions")}));

    // The chart must not exist before its first use; the later count of one shows that the second
    // use makes no other.
    QVERIFY(!m_window->findChild<frmPeriodChart*>());
    trigger(QStringLiteral("Find Key Period..."));
    frmPeriodChart* chart = chartWindow();
    QVERIFY(chart->isVisible());
    // The chart is a window of its own although it is a child of the workbench window, which is
    // why findChild still reaches it.
    QVERIFY(chart->isWindow());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Find Key Period"));
    // A screen reader meets it as a dialog named by its title.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Dialog);
    QCOMPARE(accessible->text(QAccessible::Name), chart->windowTitle());
    // Nothing to rank yet: no period can be used.
    QCOMPARE(control<QLabel>(chart, QStringLiteral("lblAdvice"))->text(),
             QStringLiteral("The message is empty, so there is no key period to find."));
    QCOMPARE(control<QTreeWidget>(chart, QStringLiteral("lstPeriods"))->topLevelItemCount(), 0);
    QVERIFY(!control<QPushButton>(chart, QStringLiteral("cmdUsePeriod"))->isEnabled());

    // The next use shows the same window with the new message's ranking.
    chart->close();
    loadMessage(cipherOf(englishPassage(), kKey));
    trigger(QStringLiteral("Find Key Period..."));
    // Closing only hid the chart: the pointer from the first use stays valid, and the same object
    // now shows the new ranking.
    QCOMPARE(m_window->findChildren<frmPeriodChart*>().size(), 1);
    QVERIFY(chart->isVisible());
    QCOMPARE(control<QTreeWidget>(chart, QStringLiteral("lstPeriods"))->topLevelItemCount(), 57);
}

void AnalysisMenuTest::chartShowsEveryPeriodWithBestMarked_data()
{
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("advice");
    QTest::newRow("period 12") << cipherOf(englishPassage(), kKey) << 12
                               << "Key period 12 (96 Bit Encryption) fits the message best.";
    // Two riffles on top of the cipher, so the advice has to name two decode clicks as well as the
    // period, 9 digits or 72 bits.
    QTest::newRow("period 9 under two riffles")
        << Transposition::code(Transposition::code(cipherOf(englishPassage().left(1000), "918273645"))) << 9
        << "Key period 9 (72 Bit Encryption) fits the message best. The message seems transposed after "
           "enciphering: click Transposition Decode twice to undo that before Suggest Shifts.";
    // The key is 30 digits followed by the first 27 of their reverse. With 114 characters each of
    // the 57 key positions has only two, but position 31 repeats digit 30 and position 57 repeats
    // digit 4, so under a mirrored key digits 4 to 30 rest on four characters each.
    QTest::newRow("doubled key of 30 digits, cut at 57")
        << cipherOf(englishPassage().left(114), "314159265358979323846264338327723833462648323979853562951") << 57
        << "Key period 57 (456 Bit Encryption) fits the message best. A mirrored key explains the message better "
           "than a key of free digits: its first 30 digits followed by their reverse, as the cipher tool's "
           "\"Bits Times 2 \" makes a key.";
}

void AnalysisMenuTest::chartShowsEveryPeriodWithBestMarked()
{
    QFETCH(QByteArray, cipher);
    QFETCH(int, period);
    QFETCH(QString, advice);
    loadMessage(cipher);
    trigger(QStringLiteral("Find Key Period..."));
    frmPeriodChart* chart = chartWindow();
    QCOMPARE(control<QLabel>(chart, QStringLiteral("lblAdvice"))->text(), advice);

    auto* list = control<QTreeWidget>(chart, QStringLiteral("lstPeriods"));
    const QList<int> ranked = periodsInList(list);
    QCOMPARE(ranked.size(), 57);
    QCOMPARE(ranked.first(), period);
    QCOMPARE(chart->selectedPeriod(), period);
    // Every column shows whole ("456 Bit Encryption" too), with no scrolling sideways.
    QTRY_VERIFY2(list->header()->length() <= list->viewport()->width(),
                 qPrintable(QStringLiteral("columns of %1 pixels in a list of %2")
                                .arg(list->header()->length())
                                .arg(list->viewport()->width())));
    QVERIFY(!list->horizontalScrollBar()->isVisible());

    auto* view = control<QChartView>(chart, QStringLiteral("chtPeriods"));
    const QList<QBarSet*> sets = barSets(view);
    // The series stacks two sets, the marked bars on top of the others. Each set has a value for
    // every period, and a period's height stands in one set with 0 in the other.
    QCOMPARE(sets.size(), 2);
    QBarSet* others = sets[0];
    QBarSet* best = sets[1];
    QCOMPARE(others->count(), 57);
    QCOMPARE(best->count(), 57);
    // Each period has one bar, in the marked set for the best three only,
    // and the bars fall in the order of the list.
    qreal previous = std::numeric_limits<qreal>::max();
    // Walks the periods from best to worst, while the bars are indexed by period: period 12 is
    // ranked first in the first row but its bar has index 11.
    for (int rank = 0; rank < ranked.size(); ++rank) {
        const int index = ranked[rank] - 1;
        const bool marked = rank < frmPeriodChart::kMarkedCount;
        QCOMPARE(best->at(index) > 0, marked);
        if (marked)
            QCOMPARE(others->at(index), 0.0);
        // One of the two values is 0, so the sum is the height of the bar, whichever set holds it.
        const qreal height = best->at(index) + others->at(index);
        // Equal heights are allowed, since two periods may score the same.
        QVERIFY(height <= previous);
        previous = height;
    }
    // The loop would also accept unmarked bars of height 0; the best unmarked one, at rank index
    // 3, must really be drawn.
    QVERIFY(others->at(ranked[frmPeriodChart::kMarkedCount] - 1) > 0);

    QStringList axisTitles;
    for (QAbstractAxis* axis : view->chart()->axes())
        axisTitles << axis->titleText();
    QCOMPARE(axisTitles, QStringList({QStringLiteral("Key period"), QStringLiteral("Bits per character")}));
}

void AnalysisMenuTest::clickedBarIsTheUsedPeriod()
{
    loadMessage(cipherOf(englishPassage(), kKey));
    trigger(QStringLiteral("Find Key Period..."));
    frmPeriodChart* chart = chartWindow();
    // The bar's place on the screen is known only after the chart has been laid out, so the test
    // waits until the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    auto* view = control<QChartView>(chart, QStringLiteral("chtPeriods"));
    auto* list = control<QTreeWidget>(chart, QStringLiteral("lstPeriods"));

    // The fourth best, an unmarked bar tall enough to hit.
    const int period = periodsInList(list)[3];
    QBarSet* others = barSets(view)[0];
    // The horizontal value of a bar is its index, period - 1, and half its height is a point well
    // inside it.
    const QPointF barMiddle = view->chart()->mapToPosition(QPointF(period - 1, others->at(period - 1) / 2),
                                                           view->chart()->series().first());
    // The point goes from the chart's coordinates to the scene's and from there to the view's,
    // where the click is sent.
    const QPoint inView = view->mapFromScene(view->chart()->mapToScene(barMiddle));
    // A graphics view takes its mouse events on the viewport, so the click goes there and not to
    // the view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, inView);
    QCOMPARE(chart->selectedPeriod(), period);
    QCOMPARE(others->selectedBars(), QList<int>{period - 1});

    // The entry picked before and a text typed over it since.
    auto* bits = control<QComboBox>(m_window, QStringLiteral("cboBits"));
    // The box's index already stands at the period when the button is clicked. Setting that index
    // again would leave the typed "7" in place, so the text itself has to be restored.
    bits->setCurrentIndex(period - 1);
    bits->lineEdit()->selectAll();
    QTest::keyClicks(bits->lineEdit(), "7");
    QCOMPARE(m_window->workbench().bitSelection(), QByteArray("7"));

    // The workbench takes the entry once and the box shows it: the box
    // reports no edit of its own, which would write it a second time.
    const QSignalSpy boxEdits(bits, &QComboBox::editTextChanged);
    click(chart, QStringLiteral("cmdUsePeriod"));
    // The spy was made after the typing, so it would count only what the button causes: the text
    // changes, yet no editTextChanged may come from it.
    QCOMPARE(boxEdits.size(), 0);
    QCOMPARE(bits->currentText(), QStringLiteral("%1 Bit Encryption").arg(8 * period));
    QCOMPARE(bits->currentIndex(), period - 1);
    // The typed "7" must not have become an entry of its own, which would make the count 58.
    QCOMPARE(bits->count(), 57);
    QCOMPARE(m_window->workbench().bitSelection(), bits->currentText().toLatin1());
    m_window->tickTimer();
    QCOMPARE(m_window->workbench().keyPeriod(), period);
}

void AnalysisMenuTest::listPicksPeriodFromKeyboard()
{
    loadMessage(cipherOf(englishPassage(), kKey));
    trigger(QStringLiteral("Find Key Period..."));
    frmPeriodChart* chart = chartWindow();
    auto* list = control<QTreeWidget>(chart, QStringLiteral("lstPeriods"));
    const int second = periodsInList(list)[1];
    const QSignalSpy chosen(chart, &frmPeriodChart::periodChosen);
    // The best period is selected from the start, so one Down reaches the second in the ranking.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(chart->selectedPeriod(), second);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(control<QComboBox>(m_window, QStringLiteral("cboBits"))->currentText(),
             QStringLiteral("%1 Bit Encryption").arg(8 * second));

    // Return and Enter on the focused button use the period once each.
    qsizetype uses = chosen.size();
    // The count goes on from the Return pressed in the list. Each key press has to add exactly one
    // periodChosen; a press handled by both the button and the window would add two.
    pressReturnAndEnterOnFocused(control<QPushButton>(chart, QStringLiteral("cmdUsePeriod")), [&] {
        QCOMPARE(chosen.size(), ++uses);
        QCOMPARE(chosen.last().value(0).toInt(), second);
    });
    // The bars take no keyboard focus; the list offers the same choice by key.
    QVERIFY(control<QChartView>(chart, QStringLiteral("chtPeriods"))->focusPolicy() == Qt::NoFocus);
}

void AnalysisMenuTest::suggestShiftsMovesCountersButNotTheMessage()
{
    const QByteArray plain = englishPassage();
    const QByteArray cipher = cipherOf(plain, kKey);
    loadMessage(cipher);
    control<QComboBox>(m_window, QStringLiteral("cboBits"))->setCurrentIndex(11);
    m_window->tickTimer();
    // A click before the suggestion: the suggestion starts from it.
    click(m_window, ControlNames::plusButtonName(5));

    trigger(QStringLiteral("Suggest Shifts"));
    for (int position = 1; position <= kKey.size(); ++position) {
        // Position 5 stood at +1 after the click on Plus. It must end at minus its digit's shift
        // like the others, which it would miss by one if the suggestion were simply added to the
        // counter.
        QCOMPARE(control<QLabel>(m_window, ControlNames::counterName(position))->text(),
                 QString::number(-DigitKey::shiftValue(kKey[position - 1])));
    }
    // The key has only 12 positions, but all 64 slots must show plain text: slot 13 follows
    // position 1 again, slot 14 position 2, and so on.
    for (int slot = 1; slot <= 64; ++slot) {
        QCOMPARE(control<QLineEdit>(m_window, ControlNames::slotName(slot))->text(),
                 ByteText::toDisplay(plain.mid(slot - 1, 1), ByteText::Box::SingleLine));
    }
    auto* message = control<QPlainTextEdit>(m_window, QStringLiteral("rtfMessage"));
    QCOMPARE(message->toPlainText(), ByteText::toDisplay(cipher, ByteText::Box::MultiLine));
    QCOMPARE(m_window->statusBar()->currentMessage(), sureKeyNote(kKey.size()));

    click(m_window, QStringLiteral("cmdApply"));
    QCOMPARE(message->toPlainText(), ByteText::toDisplay(plain, ByteText::Box::MultiLine));
}

void AnalysisMenuTest::suggestShiftsWithoutPeriodSaysWhy()
{
    const QByteArray cipher = cipherOf(englishPassage(), kKey);
    loadMessage(cipher);
    m_window->tickTimer();
    // This leaves counter 2 at -1, so the checks below can tell a refusal that changes nothing
    // from one that sets the counters back to 0.
    click(m_window, ControlNames::minusButtonName(2));

    trigger(QStringLiteral("Suggest Shifts"));
    QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("needs a key period from 1 to 57")));
    for (int position = 1; position <= 57; ++position) {
        QCOMPARE(control<QLabel>(m_window, ControlNames::counterName(position))->text(),
                 position == 2 ? QStringLiteral("-1") : QStringLiteral("0"));
    }
    QCOMPARE(control<QLineEdit>(m_window, ControlNames::slotName(1))->text(), QString(QChar(cipher[0])));
    QCOMPARE(m_window->workbench().message(), cipher);
}

void AnalysisMenuTest::loadClosesRankingOfOldMessage()
{
    loadMessage(cipherOf(englishPassage(), kKey));
    trigger(QStringLiteral("Find Key Period..."));
    frmPeriodChart* chart = chartWindow();
    QVERIFY(chart->isVisible());

    // Loading a message has to close the chart, since its ranking belongs to the message before.
    loadMessage(QByteArray("another message"));
    QVERIFY(!chart->isVisible());
    trigger(QStringLiteral("Find Key Period..."));
    QVERIFY(chart->isVisible());
    // "another message" has 15 characters and is ranked for periods 1 to 15 only, not for all 57.
    QCOMPARE(control<QTreeWidget>(chart, QStringLiteral("lstPeriods"))->topLevelItemCount(), 15);
}

// The ranking of a transposed message advises Transposition Decode clicks;
// its periods serve the message those clicks give.
void AnalysisMenuTest::rankedPeriodServesAfterTheAdvisedDecodeClicks()
{
    loadMessage(Transposition::code(Transposition::code(cipherOf(englishPassage().left(1000), "918273645"))));
    trigger(QStringLiteral("Find Key Period..."));
    frmPeriodChart* chart = chartWindow();
    QCOMPARE(periodsInList(control<QTreeWidget>(chart, QStringLiteral("lstPeriods")))[0], 9);

    click(m_window, QStringLiteral("cmdDecode"));
    click(m_window, QStringLiteral("cmdDecode"));
    // Unlike Load, the decode clicks leave the ranking usable: it was made for the message that
    // these two clicks produce.
    click(chart, QStringLiteral("cmdUsePeriod"));
    // An empty status bar means that the period was taken without a refusal or a note.
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    QCOMPARE(control<QComboBox>(m_window, QStringLiteral("cboBits"))->currentText(), QStringLiteral("72 Bit Encryption"));
    m_window->tickTimer();
    QCOMPARE(m_window->workbench().keyPeriod(), 9);
}

// The timer takes up to a second to follow the bit list; a suggestion asked
// for in that time must still use the period just chosen, not the one before.
void AnalysisMenuTest::usedPeriodServesTheNextCommandAtOnce()
{
    loadMessage(cipherOf(englishPassage(), kKey));
    // Index 6 is period 7, a wrong period for this message, so a suggestion that still used it
    // would be noticed.
    control<QComboBox>(m_window, QStringLiteral("cboBits"))->setCurrentIndex(6);
    m_window->tickTimer();
    QCOMPARE(m_window->workbench().keyPeriod(), 7);
    trigger(QStringLiteral("Find Key Period..."));
    click(chartWindow(), QStringLiteral("cmdUsePeriod"));
    // No tick stands between the button and this check: using a period has to set the key period
    // itself. A tick added here would hide a failure.
    QCOMPARE(m_window->workbench().keyPeriod(), int(kKey.size()));

    trigger(QStringLiteral("Suggest Shifts"));
    QCOMPARE(m_window->statusBar()->currentMessage(), sureKeyNote(kKey.size()));
    for (int position = 1; position <= kKey.size(); ++position)
        QCOMPARE(m_window->workbench().counter(position), -DigitKey::shiftValue(kKey[position - 1]));
}

// Each period picked from the bit list and taken up by the timer, as the
// user's earlier work would leave them armed.
void AnalysisMenuTest::pickBitEntries(const QList<int>& periods)
{
    for (int period : periods) {
        // A tick sees only the entry selected at that moment, so each period needs its own; with
        // one tick after the loop only the last would be armed.
        control<QComboBox>(m_window, QStringLiteral("cboBits"))->setCurrentIndex(period - 1);
        m_window->tickTimer();
    }
}

// Goes through the periods upwards, so the result is in ascending order whatever the order of
// arming, and tests must write their expected lists that way.
QList<int> AnalysisMenuTest::armedPeriods() const
{
    QList<int> armed;
    for (int period = 1; period <= 57; ++period) {
        if (m_window->workbench().periodFlag(period))
            armed << period;
    }
    return armed;
}

// After a message of key period 16 (flags 1 and 16 armed on the way), a
// message of period 57: Use This Period arms 57 alone, so that Suggest Shifts
// shows the plain text in every slot; one Undo puts the flags back.
void AnalysisMenuTest::usedPeriodIsArmedAloneAfterEarlierWork()
{
    const QByteArray key = "314159265358979323846264338327950288419716939937510582097";
    const QByteArray plain = englishPassage();
    // Armed before the message is loaded: the flags outlive Load, which is how earlier work gets
    // in the way of a new message.
    pickBitEntries({1, 16});
    loadMessage(cipherOf(plain, key));
    auto* bits = control<QComboBox>(m_window, QStringLiteral("cboBits"));
    // Read after Load and before the period is used, this is the text that the second Undo has to
    // bring back.
    const QString loadedSelection = bits->currentText();
    click(m_window, QStringLiteral("cmdSettwo"));
    click(m_window, QStringLiteral("cmdStartOver"));
    trigger(QStringLiteral("Find Key Period..."));
    // Selects period 57 directly, so the test does not depend on where the ranking puts it.
    chartWindow()->selectPeriod(57);
    click(chartWindow(), QStringLiteral("cmdUsePeriod"));
    QCOMPARE(armedPeriods(), QList<int>{57});
    QCOMPARE(control<QLabel>(m_window, QStringLiteral("lblSkipx"))->text(), QStringLiteral("0"));

    trigger(QStringLiteral("Suggest Shifts"));
    QCOMPARE(m_window->statusBar()->currentMessage(), sureKeyNote(57));
    // With 57 armed alone, slots 1 to 57 each follow their own key position and slots 58 to 64
    // repeat positions 1 to 7. A flag left at 16 would tie slot 17 to position 1 as well.
    for (int slot = 1; slot <= 64; ++slot) {
        QCOMPARE(control<QLineEdit>(m_window, ControlNames::slotName(slot))->text(),
                 ByteText::toDisplay(plain.mid(slot - 1, 1), ByteText::Box::SingleLine));
    }

    auto* undo = control<QAction>(m_window, QStringLiteral("mnuUndo"));
    undo->trigger();
    // The first Undo took back Suggest Shifts, so the entry now names the step before it.
    QCOMPARE(undo->text(), QStringLiteral("&Undo Use This Period"));
    undo->trigger();
    // One step brings back everything that using the period changed: both flags, the key period
    // and the text of the bit list.
    QCOMPARE(armedPeriods(), QList<int>({1, 16}));
    QCOMPARE(m_window->workbench().keyPeriod(), 16);
    QCOMPARE(bits->currentText(), loadedSelection);
}

// Flags armed besides the key period's move other slots along with a
// counter: the slots then show other shifts than the suggested key's, and
// the status bar says why.
void AnalysisMenuTest::suggestShiftsNamesOtherArmedPeriods()
{
    const QByteArray plain = englishPassage();
    loadMessage(cipherOf(plain, kKey));
    // Period 4 divides 12, and tst_Analysis.cpp expects no note where the only other flag divides
    // the key period, as 8 does 16. Period 5 does not divide 12, so a note is due, and it names
    // both smaller periods.
    pickBitEntries({4, 5, int(kKey.size())});
    trigger(QStringLiteral("Suggest Shifts"));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             sureKeyNote(kKey.size())
                 + QStringLiteral(" The counters hold the suggested key, but the flags of periods 4 and 5 are armed "
                                  "too, so some slots show other shifts than the key's; Apply Digits and Decipher "
                                  "uses the counters. Use This Period arms one period alone."));
    int otherSlots = 0;
    for (int slot = 1; slot <= 64; ++slot) {
        const QString shown = control<QLineEdit>(m_window, ControlNames::slotName(slot))->text();
        // The comparison adds 1 for each slot that differs from the plain text. How many differ is
        // left open; one is enough to show that the note is true.
        otherSlots += shown != ByteText::toDisplay(plain.mid(slot - 1, 1), ByteText::Box::SingleLine);
    }
    QVERIFY(otherSlots > 0);

    click(m_window, QStringLiteral("cmdApply"));
    // Apply works from the counters, which hold the right key, so the message comes out whole
    // although some slots showed other characters.
    QCOMPARE(m_window->workbench().message(), plain);
}

QTEST_MAIN(AnalysisMenuTest)
#include "tst_AnalysisMenu.moc"
