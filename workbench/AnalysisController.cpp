// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisController.h"

#include "BackgroundSearch.h"
#include "ByteText.h"
#include "DialogEntry.h"
#include "Dialogs.h"
#include "KeyAnalysis.h"
#include "KeyPositionMenu.h"
#include "PeriodChartFactory.h"
#include "StatusSummary.h"
#include "Workbench.h"
#include "WorkbenchHistory.h"
#include "frmCribPlaces.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// Characters shown on each side of a known text's place.
constexpr qsizetype kCribMargin = 24;

}

// The window is the controller's QObject parent and so deletes it. The search, the position menu
// and the summary are made in the initializer list, since createMenu and the connections below
// already use the menu and the search.
AnalysisController::AnalysisController(QMainWindow& window, Workbench& workbench, WorkbenchHistory& history,
                                       Dialogs& dialogs)
    : QObject(&window), m_window(window), m_workbench(workbench), m_history(history), m_dialogs(dialogs),
      m_search(new BackgroundSearch(window)), m_positionMenu(new KeyPositionMenu(window, workbench, history)),
      m_summary(new StatusSummary(*window.statusBar()))
{
    createMenu();
    connect(m_positionMenu, &KeyPositionMenu::keyChanged, this, &AnalysisController::keyChanged);
    connect(m_positionMenu, &KeyPositionMenu::noteChanged, this, &AnalysisController::noteChanged);
    // One search at a time.
    connect(m_search, &BackgroundSearch::ended, this, [this] { enableEntries(true); });
}

// Switches the analysis commands and the key position entries together, so that no command can
// change the key or start another search while these are off. The search's ended signal switches
// them back on.
void AnalysisController::enableEntries(bool enabled)
{
    for (QAction* entry : std::as_const(m_entries))
        entry->setEnabled(enabled);
    m_positionMenu->enableEntries(enabled);
}

bool AnalysisController::searching() const
{
    return m_search->running();
}

// For a search whose answer arrives after its input has changed. It only tells the user; the
// caller must return without using the answer.
void AnalysisController::noteChangedMessage(const QString& command)
{
    emit noteChanged(QStringLiteral("The message or its key period changed while %1 searched, so its answer no "
                                    "longer fits; nothing was changed.")
                         .arg(command));
}

void AnalysisController::createMenu()
{
    // Alt+A opens the menu from the keyboard.
    QMenu* analysis = m_window.menuBar()->addMenu(QStringLiteral("&Analysis"));
    analysis->setObjectName(QStringLiteral("mnuAnalysis"));
    QAction* findPeriod = analysis->addAction(QStringLiteral("Find Key Period..."));
    findPeriod->setObjectName(QStringLiteral("mnuFindPeriod"));
    findPeriod->setStatusTip(QStringLiteral("Ranks every key period by how well it explains the message."));
    QAction* suggest = analysis->addAction(QStringLiteral("Suggest Shifts"));
    suggest->setObjectName(QStringLiteral("mnuSuggestShifts"));
    suggest->setStatusTip(QStringLiteral("Moves the counters of the key period to the most likely shifts."));
    QAction* placeKnown = analysis->addAction(QStringLiteral("Place Known Text..."));
    placeKnown->setObjectName(QStringLiteral("mnuPlaceKnownText"));
    placeKnown->setStatusTip(QStringLiteral("Lists the likely places of a word you expect in the plain text."));
    // Only the three commands go in here, because m_positionMenu switches its own entries in
    // enableEntries.
    m_entries = {findPeriod, suggest, placeKnown};
    connect(findPeriod, &QAction::triggered, this, &AnalysisController::findKeyPeriod);
    connect(suggest, &QAction::triggered, this, &AnalysisController::suggestShifts);
    connectDialogEntry(placeKnown, this, [this] { placeKnownText(); });
    analysis->addSeparator();
    m_positionMenu->addEntries(analysis);
}

// Drops what was worked out for the message: a running search, the found key and the marks on the
// counters. The two result windows are only hidden, so the next result uses them again.
void AnalysisController::forgetMessage()
{
    m_search->cancel();
    m_foundKey = {};
    m_marks.clear();
    if (m_periodChart)
        m_periodChart->hide();
    if (m_cribPlaces)
        m_cribPlaces->hide();
}

// The ranking also finds the best period's key, which Suggest Shifts then
// takes instead of searching again.
void AnalysisController::findKeyPeriod()
{
    // The search works on this copy, and the answer is compared with it: the message may be edited
    // while the search runs, and a ranking for the old text would mislead.
    const QByteArray message = m_workbench.message();
    runSearch<Solution>(
        QStringLiteral("Find Key Period is ranking the key periods."),
        [message](const std::atomic<bool>* cancel) { return KeyAnalysis::findPeriod(message, cancel); },
        [this, message](const Solution& found) {
            if (m_workbench.message() != message) {
                noteChangedMessage(QStringLiteral("Find Key Period"));
                return;
            }
            m_foundKey = {KeyAnalysis::decodedText(message, found), found.period, found.shifts, found.confidence};
            showRanking(found);
        });
}

void AnalysisController::showRanking(const Solution& found)
{
    // openPeriodChart has already shown the error, so there is nothing left to do without a chart.
    if (!openPeriodChart())
        return;
    m_chartFactory->showRanking(m_periodChart, found.ranking, KeyAnalysis::rankingAdvice(found));
    // Where the user has put an open ranking, it stays.
    if (!m_periodChart->isVisible())
        m_chartFactory->placeBetween(m_periodChart, shownPart(m_slotRows), shownPart(m_commands));
    showWindow(m_periodChart);
}

// Opens the library and makes the window for the first ranking, then keeps both. After a failure
// m_periodChart is still null, so the next ranking tries again; m_chartFactory may be used only
// after this returned true.
bool AnalysisController::openPeriodChart()
{
    if (m_periodChart)
        return true;
    m_chartFactory = m_chartLibrary.instance<PeriodChartFactory>();
    if (!m_chartFactory) {
        m_dialogs.showError(m_chartLibrary.errorString());
        return false;
    }
    // The chart reports the period picked in it through this callback, which leads to usePeriod.
    m_periodChart = m_chartFactory->createWindow(&m_window, [this](int period) { usePeriod(period); });
    return true;
}

// As if the user had picked the period's entry from the bit list, and the
// period is armed at once, as Use This Place arms its period: a command that
// follows within the second must not use the period before.
void AnalysisController::usePeriod(int period)
{
    QString note;
    // The change is made inside the recorded step, so one Undo takes it back. The note is filled
    // in there and must not be read before record returns.
    m_history.record(QStringLiteral("Use This Period"), [&] { note = KeyAnalysis::usePeriod(m_workbench, period); });
    emit keyChanged(note);
}

// Refuses first, then takes a key already at hand, and only then starts a search. The two ways to
// a key both end in moveToKey, so the undo step and the marks come out the same.
void AnalysisController::suggestShifts()
{
    if (const QString refusal = KeyAnalysis::suggestShiftsRefusal(m_workbench); !refusal.isEmpty()) {
        emit noteChanged(refusal);
        return;
    }
    // The message, the period and the locks are all that the search rests on. They are copied
    // here, handed to it by value and compared again when it answers.
    const QByteArray message = m_workbench.message();
    const int period = m_workbench.keyPeriod();
    // The key found earlier was found without locks.
    const KeyLocks locks = KeyAnalysis::locksOf(m_workbench, period);
    if (locks.isEmpty() && m_foundKey.text == message && m_foundKey.period == period) {
        moveToKey(m_foundKey.shifts, m_foundKey.confidence);
        return;
    }
    runSearch<KeyAnalysis::SuggestedKey>(
        QStringLiteral("Suggest Shifts is searching the key of key period %1.").arg(period),
        [message, period, locks](const std::atomic<bool>* cancel) {
            return KeyAnalysis::suggestedKey(message, period, cancel, locks);
        },
        [this, message, period, locks](const KeyAnalysis::SuggestedKey& key) {
            // One difference is enough to discard the answer. Shifts found for period 5 do not fit
            // period 7, and a lock set in the meantime could contradict a shift found without it.
            if (m_workbench.message() != message || m_workbench.keyPeriod() != period
                || KeyAnalysis::locksOf(m_workbench, period) != locks) {
                noteChangedMessage(QStringLiteral("Suggest Shifts"));
                return;
            }
            // A key found under locks was bent to them, so keeping it would hand it to a later
            // request that has no locks.
            if (locks.isEmpty())
                m_foundKey = {message, period, key.shifts, key.confidence};
            moveToKey(key.shifts, key.confidence);
        });
}

// Moves the counters as one undo step, then lets showConfidence check where they really stand,
// since the move may be refused and leave only a note.
void AnalysisController::moveToKey(const QList<int>& shifts, const QList<PositionConfidence>& confidence)
{
    QString note;
    m_history.record(QStringLiteral("Suggest Shifts"), [&] { note = KeyAnalysis::moveToKey(m_workbench, shifts); });
    showConfidence(shifts, confidence, note);
}

// Where the counters stand at the key, the counters show how sure the
// analysis is of it, and the status bar sums that up before any other note;
// a refusal's note stands alone.
void AnalysisController::showConfidence(const QList<int>& shifts, const QList<PositionConfidence>& confidence,
                                        const QString& note)
{
    const QList<int> targets = KeyAnalysis::counterTargets(m_workbench, shifts);
    bool atKey = true;
    // Positions count from 1 and the list from 0. With targets 3 and 7, counter(1) must be 3 and
    // counter(2) must be 7; a single counter elsewhere turns atKey false for good.
    for (int position = 1; position <= targets.size(); ++position)
        atKey = atKey && m_workbench.counter(position) == targets[position - 1];
    // Without the key in place the confidence would describe other counters, so the marks are left
    // alone and only the note goes out.
    if (!atKey) {
        emit keyChanged(note);
        return;
    }
    // The marks are set before keyChanged goes out, so whoever redraws on that signal finds the
    // new ones. They get the targets too, the counter values that the confidence belongs to.
    m_marks.show(confidence, targets);
    emit keyChanged(m_summary->fitted(confidence, note));
}

void AnalysisController::placeKnownText()
{
    // Checked before the prompt, so the user does not type a text that could not be placed.
    if (m_workbench.message().isEmpty()) {
        emit noteChanged(
            QStringLiteral("Place Known Text needs a message to place the known text in; nothing was placed."));
        return;
    }
    const std::optional<QString> typed
        = m_dialogs.prompt(QStringLiteral("Known text (a word or phrase you expect in the plain text):"));
    // A cancelled prompt and an empty answer both end the command without a note.
    if (!typed || typed->isEmpty())
        return;
    // The typed text has to become character codes, as the message is made of codes; one character
    // without a code rejects the whole text.
    const std::optional<QByteArray> crib = ByteText::fromDisplay(*typed, ByteText::Box::SingleLine);
    if (!crib) {
        emit noteChanged(QStringLiteral("The known text has a character without a code; nothing was placed."));
        return;
    }
    const QByteArray message = m_workbench.message();
    // The list decides how wide the search goes, and the note names the period only when there is
    // just one.
    const QList<int> periods = KeyAnalysis::cribPeriods(m_workbench);
    const KeyLocks locks = KeyAnalysis::locksOf(m_workbench, m_workbench.keyPeriod());
    const QString note = periods.size() == 1
        ? QStringLiteral("Place Known Text is placing the known text under key period %1.").arg(periods.first())
        : QStringLiteral("Place Known Text is placing the known text under every key period.");
    runSearch<QList<CribPlace>>(
        note,
        [message, crib = *crib, periods, locks](const std::atomic<bool>* cancel) {
            return KeyAnalysis::placeCrib(message, crib, periods, cancel, locks);
        },
        [this, message, crib = *crib, periods, locks](const QList<CribPlace>& places) {
            // The places hold only for the message, periods and locks they were searched with, so
            // a change in one of them discards the list before a window shows it.
            if (m_workbench.message() != message || KeyAnalysis::cribPeriods(m_workbench) != periods
                || KeyAnalysis::locksOf(m_workbench, m_workbench.keyPeriod()) != locks) {
                noteChangedMessage(QStringLiteral("Place Known Text"));
                return;
            }
            // Kept for useCribPlace, which rates a chosen place under the locks of the search,
            // even if the user has changed the locks since.
            m_placedLocks = locks;
            showPlaces(crib, places);
        });
}

void AnalysisController::showPlaces(const QByteArray& crib, const QList<CribPlace>& places)
{
    // The caller has just checked that the message is still the one searched. The copy lets
    // useCribPlace notice later changes, as the list stays open while the user goes on working.
    m_placedMessage = m_workbench.message();
    m_placedCrib = crib;
    QList<frmCribPlaces::Row> rows;
    for (const CribPlace& place : places)
        rows.append({place, KeyAnalysis::textAround(m_workbench, place, crib.size(), kCribMargin)});
    // The window is made once and connected in the same branch; connecting on each search would
    // run useCribPlace several times for one choice.
    if (!m_cribPlaces) {
        m_cribPlaces = new frmCribPlaces(&m_window);
        connect(m_cribPlaces, &frmCribPlaces::placeChosen, this, &AnalysisController::useCribPlace);
    }
    m_cribPlaces->showPlaces(KeyAnalysis::cribSummary(m_workbench, crib, rows.size()), rows);
    // An open list stays where the user has put it; only a hidden one is placed anew.
    if (!m_cribPlaces->isVisible())
        m_cribPlaces->placeBetween(shownPart(m_slotRows), shownPart(m_commands));
    showWindow(m_cribPlaces);
    emit noteChanged(KeyAnalysis::placesNote(m_workbench));
}

void AnalysisController::useCribPlace(const CribPlace& place)
{
    // Apply, Reverse, a transposition or typing since the places were found:
    // their keys would set counters for another text (Undo back to it, and
    // they fit again, so the list stays).
    if (m_workbench.message() != m_placedMessage) {
        emit noteChanged(QStringLiteral("The message has changed since Place Known Text ran, so its places no "
                                       "longer fit; nothing was changed."));
        return;
    }
    QString note;
    m_history.record(QStringLiteral("Use This Place"), [&] { note = KeyAnalysis::usePlace(m_workbench, place); });
    // The confidence is worked out from the message, known text and locks of the search, not from
    // what the window holds now, so it matches the list the place was chosen from.
    showConfidence(place.shifts, KeyAnalysis::placeConfidence(m_placedMessage, m_placedCrib, place, m_placedLocks),
                   note);
}

void AnalysisController::showWindow(QWidget* window)
{
    // Lets the shared entries' shortcuts work while this window has the focus. Qt does not list an
    // action twice in a widget, so showing the window again adds no duplicates.
    window->addActions(m_sharedEntries);
    window->show();
    // show() alone does nothing for a window that is already open but covered, so it is also
    // raised and given the focus.
    window->raise();
    window->activateWindow();
}

// The part of the controls that the window shows, in global coordinates.
QRect AnalysisController::shownPart(const QList<const QWidget*>& controls) const
{
    // Starts as a null rectangle, which a union ignores, so the first control sets the area and
    // the others widen it.
    QRect area;
    for (const QWidget* control : controls)
        area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    // Cuts off what reaches beyond the window. With the window at (100, 100) sized 800 by 600 and
    // controls at (100, 400) spanning 1200 by 500, the result is 800 by 300 at (100, 400).
    return area.intersected(QRect(m_window.mapToGlobal(QPoint(0, 0)), m_window.size()));
}
