// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

class QWidget;

// Times a step in a window, from the key press or click to the window
// repainted, and prints the figures of many runs in the benchmarks' table.
// Two figures per run: the wall-clock time, and the processor time of the
// window's thread, which leaves out the time other programs on a busy
// machine take from it. The goal is 16 ms, one frame, of processor time.
namespace StepTiming {

constexpr double kGoalMilliseconds = 16.0;

struct Timing {
    double wall;
    double cpu;
};

// Runs whatever the window left for the event loop: layout requests and the
// repaint of what changed, without waiting for the platform's frame timer.
void windowUpdated(QWidget& window);
// Brings the window up to date, then times the step up to the window updated.
Timing time(QWidget& window, const std::function<void()>& step);

// The first lines of the table: the text length, runs, load average and the
// column headings, with step names `nameWidth` characters wide.
void printHeader(qsizetype characters, int repetitions, int nameWidth);
// One row: the median and the slowest of each figure, and "ok" when the
// slowest processor time is within the goal, else "OVER". Gives whether it is.
bool printFigures(const char* name, const QList<Timing>& timings, int nameWidth);

// The resident memory of this process, 0 where the system does not say.
qint64 residentKilobytes();

}
