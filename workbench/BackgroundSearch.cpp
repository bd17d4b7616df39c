// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackgroundSearch.h"

#include "NamedButton.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>

#include <algorithm>

namespace {

// A worker's answer reaches the window's thread as an event of its own
// rather than as a queued signal, so that it waits for the event loop proper:
// whoever delivers only the queued calls (a menu entry's deferred command)
// does not take it early.
const QEvent::Type kWorkerDone = QEvent::Type(QEvent::registerEventType());

class WorkerDone : public QEvent {
public:
    explicit WorkerDone(const void* job) : QEvent(kWorkerDone), m_job(job) { }
    const void* job() const { return m_job; }

private:
    const void* m_job;
};

}

BackgroundSearch::BackgroundSearch(QMainWindow& window) : QObject(&window), m_window(window)
{
    m_progress = new QWidget;
    m_progress->setObjectName(QStringLiteral("pnlSearch"));
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("lblSearch"));
    m_cancel = createNamedButton(QStringLiteral("cmdCancelSearch"), QStringLiteral("Cancel"));
    m_cancel->setToolTip(QStringLiteral("Stops the running search, which then changes nothing."));
    // A click leaves the focus where the user was working.
    m_cancel->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(m_progress);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_note);
    row->addWidget(m_cancel);
    m_progress->hide();

    // Esc in any of the program's windows, the analysis windows too, where
    // it would otherwise close the window.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    m_escape->setContext(Qt::ApplicationShortcut);
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, &BackgroundSearch::cancel);
    connect(m_cancel, &QPushButton::clicked, this, &BackgroundSearch::cancel);
}

BackgroundSearch::~BackgroundSearch()
{
    for (const Worker& worker : m_workers) {
        worker.job->cancel = true;
        worker.thread->wait();
        delete worker.thread;
    }
}

void BackgroundSearch::start(const QString& note, std::function<void(const std::atomic<bool>*)> work,
                             std::function<void()> done)
{
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    QThread* thread = QThread::create([this, work = std::move(work), job] {
        work(&job->cancel);
        QCoreApplication::postEvent(this, new WorkerDone(job.get()));
    });
    m_workers.append({thread, job});
    m_running = job;

    m_note->setText(note + QStringLiteral(" (Esc or Cancel stops it)"));
    if (!m_progress->parent())
        m_window.statusBar()->addPermanentWidget(m_progress);
    m_progress->show();
    m_escape->setEnabled(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    thread->start();
}

bool BackgroundSearch::event(QEvent* event)
{
    if (event->type() != kWorkerDone)
        return QObject::event(event);
    workerFinished(static_cast<WorkerDone*>(event)->job());
    return true;
}

void BackgroundSearch::workerFinished(const void* finished)
{
    const auto found = std::find_if(m_workers.begin(), m_workers.end(),
                                    [finished](const Worker& worker) { return worker.job.get() == finished; });
    if (found == m_workers.end())
        return;
    const std::shared_ptr<Job> job = found->job;
    // The worker has nothing left to do but end.
    found->thread->wait();
    delete found->thread;
    m_workers.erase(found);
    if (job != m_running)
        return;
    m_running.reset();
    endProgress();
    job->done();
    emit ended();
}

void BackgroundSearch::cancel()
{
    if (!m_running)
        return;
    m_running->cancel = true;
    m_running.reset();
    endProgress();
    emit ended();
}

void BackgroundSearch::endProgress()
{
    m_progress->hide();
    m_escape->setEnabled(false);
    QApplication::restoreOverrideCursor();
}
