// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts each program on the X display until its first top-level window is
// mapped, several times, and prints the medians of the wall-clock time, of the
// processor time and of the peak memory, each also as a ratio to the first
// program, the yardstick. On a machine shared with other work the
// processor time varies far less than the wall clock.
//
// Usage: startup-benchmark RUNS YARDSTICK_PROGRAM PROGRAM...
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    double processorMilliseconds = 0;
    long peakKilobytes = 0;
};

// Medians over the runs of one program.
struct Summary {
    std::string program;
    double milliseconds = 0;
    double processorMilliseconds = 0;
    double peakKilobytes = 0;
};

double toMilliseconds(const timeval& time)
{
    return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
}

template <typename Value>
double median(std::vector<Value> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Waits for the next top-level window to be mapped; false after 20 s.
bool waitForMappedWindow(Display* display)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const int connection = ConnectionNumber(display);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval tick{0, 100000};
        select(connection + 1, &readable, nullptr, nullptr, &tick);
    }
    return false;
}

Run startOnce(Display* display, const std::string& program)
{
    XSync(display, True); // drop events from earlier runs
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    const bool shown = waitForMappedWindow(display);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!shown) {
        std::fprintf(stderr, "%s showed no window\n", program.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(elapsed).count(),
            toMilliseconds(usage.ru_utime) + toMilliseconds(usage.ru_stime), usage.ru_maxrss};
}

Summary summarise(const std::string& program, const std::vector<Run>& runs)
{
    std::vector<double> wall;
    std::vector<double> processor;
    std::vector<long> peak;
    for (const Run& run : runs) {
        wall.push_back(run.milliseconds);
        processor.push_back(run.processorMilliseconds);
        peak.push_back(run.peakKilobytes);
    }
    return {program, median(wall), median(processor), median(peak)};
}

std::string baseName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

void printSummary(const Summary& summary, const Summary& yardstick)
{
    std::printf("%-14s %9.1f %6.2f %9.1f %6.2f %9.1f %6.2f\n", baseName(summary.program).c_str(),
                summary.milliseconds, summary.milliseconds / yardstick.milliseconds, summary.processorMilliseconds,
                summary.processorMilliseconds / yardstick.processorMilliseconds, summary.peakKilobytes / 1024.0,
                summary.peakKilobytes / yardstick.peakKilobytes);
}

}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS YARDSTICK_PROGRAM PROGRAM...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display: run it under xvfb-run\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const int runs = std::max(1, std::atoi(argv[1]));

    const std::vector<std::string> programs(argv + 2, argv + argc);
    for (const std::string& program : programs)
        startOnce(display, program); // warms the disk cache for every later run
    // Round by round, one run of each program, so that a change in the load
    // of the machine falls on every program alike.
    std::vector<std::vector<Run>> runsOf(programs.size());
    for (int round = 0; round < runs; ++round) {
        for (size_t i = 0; i < programs.size(); ++i)
            runsOf[i].push_back(startOnce(display, programs[i]));
    }
    const Summary yardstick = summarise(programs[0], runsOf[0]);
    std::printf("%-14s %9s %6s %9s %6s %9s %6s\n", "program", "median ms", "ratio", "cpu ms", "ratio", "peak MiB",
                "ratio");
    for (size_t i = 0; i < programs.size(); ++i)
        printSummary(summarise(programs[i], runsOf[i]), yardstick);
    XCloseDisplay(display);
    return 0;
}
