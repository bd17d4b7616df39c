// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QMainWindow;
class QPushButton;
class QShortcut;
class QThread;
class QWidget;

// Runs one analysis search at a time off the window's thread, so that the
// window goes on drawing and answering while it works: the busy pointer
// shows, and the status bar says what runs, with Cancel beside it (Esc does
// the same). Cancel leaves the window as it was: the search's result is
// dropped, and nothing else changes.
class BackgroundSearch : public QObject {
    Q_OBJECT

public:
    explicit BackgroundSearch(QMainWindow& window);
    // Cancels every search still running and waits for it to stop.
    ~BackgroundSearch() override;

    bool running() const { return m_running != nullptr; }
    // Searches still running, cancelled ones included (they stop at their
    // next look at the cancel flag).
    qsizetype workers() const { return m_workers.size(); }

    // Runs work, which polls the cancel flag it is given, and then hands its
    // result to done on the window's thread, unless the search was cancelled
    // first. One search at a time: the caller waits for ended().
    template <typename Result>
    void run(const QString& note, std::function<Result(const std::atomic<bool>*)> work,
             std::function<void(const Result&)> done)
    {
        auto result = std::make_shared<Result>();
        start(note, [work = std::move(work), result](const std::atomic<bool>* cancel) { *result = work(cancel); },
              [done = std::move(done), result] { done(*result); });
    }
    void cancel();

signals:
    // A search has handed over its result, or was cancelled.
    void ended();

protected:
    bool event(QEvent* event) override;

private:
    struct Job {
        std::atomic<bool> cancel = false;
        std::function<void()> done;
    };
    struct Worker {
        QThread* thread;
        std::shared_ptr<Job> job;
    };

    void start(const QString& note, std::function<void(const std::atomic<bool>*)> work, std::function<void()> done);
    void workerFinished(const void* job);
    void endProgress();

    QMainWindow& m_window;
    QWidget* m_progress = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_cancel = nullptr;
    QShortcut* m_escape = nullptr;
    std::shared_ptr<Job> m_running;
    QList<Worker> m_workers;
};
