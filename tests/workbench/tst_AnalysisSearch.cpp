// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "BackgroundSearch.h"
#include "DigitKey.h"
#include "EnglishPassage.h"
#include "QueuedCommands.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTest.h"
#include "WorkbenchSnapshot.h"
#include "frmVexlore.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

// The searches of the Analysis menu run off the window's thread: while one
// runs the busy pointer shows and the status bar offers Cancel; Cancel and
// Esc stop it and leave the window as it was, and an answer that comes for
// a message changed meanwhile is dropped.
class AnalysisSearchTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    AnalysisSearchTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    void cancelLeavesTheWindowAsItWas_data();
    void cancelLeavesTheWindowAsItWas();
    void answerForAnEarlierMessageIsDropped_data();
    void answerForAnEarlierMessageIsDropped();
    void rankingKeyServesSuggestShifts();

private:
    void loadLongCipher();
    BackgroundSearch* search() const { return m_window->findChild<BackgroundSearch*>(); }
    QList<QWidget*> analysisWindows() const;
};

namespace {

const QByteArray kKey = "314159265358";

void addEntryRows()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Find Key Period") << "Find Key Period...";
    QTest::newRow("Suggest Shifts") << "Suggest Shifts";
    QTest::newRow("Place Known Text under its key period") << "Place Known Text...";
}

}

// About 4,000 characters under kKey, with its key period taken.
void AnalysisSearchTest::loadLongCipher()
{
    const QByteArray plain = englishPassage().repeated(4);
    m_dialogs->fileAnswers << m_folder->write("cipher.txt", Records::encode(TextRecord{
                                                  DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text}));
    click(QStringLiteral("cmdLoad"));
    control<QComboBox>(QStringLiteral("cboBits"))->setCurrentIndex(int(kKey.size()) - 1);
    m_window->tickTimer();
    m_dialogs->promptAnswers << QStringLiteral("the river rose");
}

QList<QWidget*> AnalysisSearchTest::analysisWindows() const
{
    QList<QWidget*> shown;
    for (const char* name : {"frmPeriodChart", "frmCribPlaces"}) {
        if (auto* window = m_window->findChild<QWidget*>(QString::fromLatin1(name)); window && window->isVisible())
            shown << window;
    }
    return shown;
}

void AnalysisSearchTest::cancelLeavesTheWindowAsItWas_data()
{
    addEntryRows();
}

// Cancel is clicked before the window's thread has taken the answer, which
// comes only through its event loop, so the search is cancelled wherever the
// worker is.
void AnalysisSearchTest::cancelLeavesTheWindowAsItWas()
{
    QFETCH(QString, entry);
    loadLongCipher();
    m_window->statusBar()->showMessage(QStringLiteral("an earlier note"));
    const WorkbenchSnapshot before = m_window->workbench().snapshot();
    QUndoStack* history = m_window->findChild<QUndoStack*>();
    const int steps = history->count();

    QAction* action = AnalysisMenuEntry::find(*m_window, entry);
    chooseEntry(action);
    auto* cancel = control<QPushButton>(QStringLiteral("cmdCancelSearch"));
    QVERIFY(cancel->isVisible());
    QVERIFY(control<QLabel>(QStringLiteral("lblSearch"))->text().contains(QStringLiteral("Esc or Cancel")));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // One search at a time.
    QVERIFY(!action->isEnabled());

    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!cancel->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(action->isEnabled());
    // The worker stops at its next look at the flag; its answer is dropped.
    // However loaded the machine, it gets there: the timeout only ends a hang.
    QTRY_COMPARE_WITH_TIMEOUT(search()->workers(), 0, 120000);
    QCOMPARE(m_window->workbench().snapshot().counters, before.counters);
    QCOMPARE(m_window->workbench().snapshot().slotTexts, before.slotTexts);
    QCOMPARE(m_window->workbench().bitSelection(), before.bitSelection);
    QCOMPARE(history->count(), steps);
    QCOMPARE(analysisWindows(), QList<QWidget*>());
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("an earlier note"));
}

void AnalysisSearchTest::answerForAnEarlierMessageIsDropped_data()
{
    addEntryRows();
}

// Typing goes on while a search runs; its answer would fit the message
// before the typing, so it changes nothing and says why.
void AnalysisSearchTest::answerForAnEarlierMessageIsDropped()
{
    QFETCH(QString, entry);
    loadLongCipher();
    const WorkbenchSnapshot before = m_window->workbench().snapshot();
    chooseEntry(AnalysisMenuEntry::find(*m_window, entry));
    QTest::keyClicks(control<QWidget>(QStringLiteral("rtfMessage")), QStringLiteral("x"));
    QVERIFY(m_window->workbench().message() != before.message);
    QVERIFY(AnalysisMenuEntry::waitForSearch(*m_window));

    QVERIFY2(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("The message or its key period "
                                                                               "changed while")),
             qPrintable(m_window->statusBar()->currentMessage()));
    QCOMPARE(m_window->workbench().snapshot().counters, before.counters);
    QCOMPARE(analysisWindows(), QList<QWidget*>());
}

// Find Key Period finds the best period's key once: Suggest Shifts on the
// same message and period takes it without a search of its own.
void AnalysisSearchTest::rankingKeyServesSuggestShifts()
{
    loadLongCipher();
    QVERIFY(AnalysisMenuEntry::run(*m_window, QStringLiteral("Find Key Period...")));
    QTest::mouseClick(control<QPushButton>(m_window->findChild<QWidget*>(QStringLiteral("frmPeriodChart")),
                                           QStringLiteral("cmdUsePeriod")),
                      Qt::LeftButton);
    QCOMPARE(m_window->workbench().keyPeriod(), int(kKey.size()));

    AnalysisMenuEntry::find(*m_window, QStringLiteral("Suggest Shifts"))->trigger();
    QVERIFY(!m_window->findChild<AnalysisController*>()->searching());
    for (int position = 1; position <= kKey.size(); ++position)
        QCOMPARE(m_window->workbench().counter(position), -DigitKey::shiftValue(kKey[position - 1]));
}

QTEST_MAIN(AnalysisSearchTest)
#include "tst_AnalysisSearch.moc"
