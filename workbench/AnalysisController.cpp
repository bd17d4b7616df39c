// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisController.h"

#include "BusyPointer.h"
#include "ByteText.h"
#include "Dialogs.h"
#include "KeyAnalysis.h"
#include "PeriodChartFactory.h"
#include "Workbench.h"
#include "WorkbenchHistory.h"
#include "frmCribPlaces.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// Characters shown on each side of a known text's place.
constexpr qsizetype kCribMargin = 24;

}

AnalysisController::AnalysisController(QMainWindow& window, Workbench& workbench, WorkbenchHistory& history,
                                       Dialogs& dialogs)
    : QObject(&window), m_window(window), m_workbench(workbench), m_history(history), m_dialogs(dialogs)
{
    createMenu();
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
    connect(findPeriod, &QAction::triggered, this, &AnalysisController::findKeyPeriod);
    connect(suggest, &QAction::triggered, this, &AnalysisController::suggestShifts);
    connect(placeKnown, &QAction::triggered, this, &AnalysisController::placeKnownText);
}

void AnalysisController::hideWindows()
{
    if (m_periodChart)
        m_periodChart->hide();
    if (m_cribPlaces)
        m_cribPlaces->hide();
}

void AnalysisController::findKeyPeriod()
{
    QList<PeriodScore> ranking;
    QString advice;
    {
        BusyPointer busy;
        ranking = KeyAnalysis::rankPeriods(m_workbench);
        advice = KeyAnalysis::advice(ranking);
        if (!ranking.isEmpty() && ranking.first().decodeSteps == 0) {
            if (const QString note = KeyAnalysis::mirrorNote(m_workbench, ranking.first().period); !note.isEmpty())
                advice += QLatin1Char(' ') + note;
        }
    }
    if (!openPeriodChart())
        return;
    m_chartFactory->showRanking(m_periodChart, ranking, advice);
    // Where the user has put an open ranking, it stays.
    if (!m_periodChart->isVisible())
        m_chartFactory->placeBetween(m_periodChart, shownPart(m_slotRows), shownPart(m_commands));
    showWindow(m_periodChart);
}

bool AnalysisController::openPeriodChart()
{
    if (m_periodChart)
        return true;
    m_chartFactory = m_chartLibrary.instance<PeriodChartFactory>();
    if (!m_chartFactory) {
        m_dialogs.showError(m_chartLibrary.errorString());
        return false;
    }
    m_periodChart = m_chartFactory->createWindow(&m_window, [this](int period) { usePeriod(period); });
    return true;
}

// As if the user had picked the period's entry from the bit list, and the
// period is armed at once, as Use This Place arms its period: a command that
// follows within the second must not use the period before.
void AnalysisController::usePeriod(int period)
{
    QString note;
    m_history.record(QStringLiteral("Use This Period"), [&] { note = KeyAnalysis::usePeriod(m_workbench, period); });
    emit keyChanged(note);
}

void AnalysisController::suggestShifts()
{
    QString note;
    {
        BusyPointer busy;
        m_history.record(QStringLiteral("Suggest Shifts"), [&] { note = KeyAnalysis::suggestShifts(m_workbench); });
    }
    emit keyChanged(note);
}

void AnalysisController::placeKnownText()
{
    if (m_workbench.message().isEmpty()) {
        emit noteChanged(
            QStringLiteral("Place Known Text needs a message to place the known text in; nothing was placed."));
        return;
    }
    const std::optional<QString> typed
        = m_dialogs.prompt(QStringLiteral("Known text (a word or phrase you expect in the plain text):"));
    if (!typed || typed->isEmpty())
        return;
    const std::optional<QByteArray> crib = ByteText::fromDisplay(*typed, ByteText::Box::SingleLine);
    if (!crib) {
        emit noteChanged(QStringLiteral("The known text has a character without a code; nothing was placed."));
        return;
    }
    QList<frmCribPlaces::Row> rows;
    {
        BusyPointer busy;
        m_placedMessage = m_workbench.message();
        for (const CribPlace& place : KeyAnalysis::placeCrib(m_workbench, *crib))
            rows.append({place, KeyAnalysis::textAround(m_workbench, place, crib->size(), kCribMargin)});
    }
    if (!m_cribPlaces) {
        m_cribPlaces = new frmCribPlaces(&m_window);
        connect(m_cribPlaces, &frmCribPlaces::placeChosen, this, &AnalysisController::useCribPlace);
    }
    m_cribPlaces->showPlaces(KeyAnalysis::cribSummary(m_workbench, *crib, rows.size()), rows);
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
    emit keyChanged(note);
}

void AnalysisController::showWindow(QWidget* window)
{
    window->addActions(m_sharedEntries);
    window->show();
    window->raise();
    window->activateWindow();
}

// The part of the controls that the window shows, in global coordinates.
QRect AnalysisController::shownPart(const QList<const QWidget*>& controls) const
{
    QRect area;
    for (const QWidget* control : controls)
        area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    return area.intersected(QRect(m_window.mapToGlobal(QPoint(0, 0)), m_window.size()));
}
