// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StepTiming.h"

#include "Clocks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace StepTiming {

namespace {

// Measures how long a step in a window takes until the window is repainted, and prints the results
// as rows of a plain text table. A timing first flushes pending work, then runs the step and
// flushes again, so layout and painting caused by the step count towards it. The load average and
// the resident memory are read from the proc file system, with a fallback where it cannot be
// opened.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

double median(const QList<double>& sorted)
{
    // The list must be sorted and not empty. With an even count this is the upper of the two
    // middle values: the third of four.
    return sorted[sorted.size() / 2];
}

}

// The update request goes to the window's widget, which paints what is
// marked dirty (sent to the platform window it would repaint everything).
void windowUpdated(QWidget& window)
{
    // Pending layout requests go out before the repaint, and whatever the repaint posts goes out
    // after it.
    QCoreApplication::sendPostedEvents();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
    QCoreApplication::sendPostedEvents();
}

Timing time(QWidget& window, const std::function<void()>& step)
{
    // Without this, work left over from before would be charged to the step.
    windowUpdated(window);
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadProcessorMs();
    step();
    windowUpdated(window);
    return {timer.nsecsElapsed() / 1e6, threadProcessorMs() - cpuStart};
}

void printHeader(qsizetype characters, int repetitions, int nameWidth)
{
    std::printf("%lld characters, %d runs each, milliseconds from key press or click to window updated"
                " (load average %s)\n",
                qlonglong(characters), repetitions, loadAverage().constData());
    // 17 is two columns of 8 and the blank between them.
    std::printf("%-*s %17s %17s\n", nameWidth, "", "wall clock", "processor");
    std::printf("%-*s %8s %8s %8s %8s\n", nameWidth, "command", "median", "slowest", "median", "slowest");
}

// timings must not be empty, as the median and last() need an entry.
bool printFigures(const char* name, const QList<Timing>& timings, int nameWidth)
{
    QList<double> walls;
    QList<double> cpus;
    for (const Timing& timing : timings) {
        walls << timing.wall;
        cpus << timing.cpu;
    }
    // Each list is sorted on its own, so the slowest wall clock and the slowest processor time may
    // come from different runs.
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    const bool ok = cpus.last() <= kGoalMilliseconds;
    std::printf("%-*s %8.2f %8.2f %8.2f %8.2f   %s\n", nameWidth, name, median(walls), walls.last(), median(cpus),
                cpus.last(), ok ? "ok" : "OVER");
    return ok;
}

qint64 residentKilobytes()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // For "VmRSS:   5120 kB", dropping the 6 characters of the label and trimming leaves "5120
        // kB", whose first word is the number.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

}
