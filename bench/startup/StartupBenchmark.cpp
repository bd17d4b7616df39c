// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts each program on the X display until its first top-level window is
// mapped, several times, and prints the median time as a ratio to a minimal
// Qt program, with the peak memory of each run.
//
// Usage: startup-benchmark RUNS MINIMAL_PROGRAM PROGRAM...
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
    long peakKilobytes = 0;
};

struct Summary {
    std::string program;
    double medianMilliseconds = 0;
    long peakKilobytes = 0;
};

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
    return {std::chrono::duration<double, std::milli>(elapsed).count(), usage.ru_maxrss};
}

Summary measure(Display* display, const std::string& program, int runs)
{
    std::vector<Run> results;
    for (int i = 0; i < runs; ++i)
        results.push_back(startOnce(display, program));
    std::sort(results.begin(), results.end(), [](const Run& a, const Run& b) { return a.milliseconds < b.milliseconds; });
    long peak = 0;
    for (const Run& run : results)
        peak = std::max(peak, run.peakKilobytes);
    return {program, results[results.size() / 2].milliseconds, peak};
}

std::string baseName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS MINIMAL_PROGRAM PROGRAM...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display: run it under xvfb-run\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const int runs = std::max(1, std::atoi(argv[1]));

    startOnce(display, argv[2]); // warms the disk cache for every later run
    const Summary minimal = measure(display, argv[2], runs);
    std::printf("%-10s %10s %8s %12s\n", "program", "median ms", "ratio", "peak MiB");
    std::printf("%-10s %10.1f %8.2f %12.1f\n", baseName(minimal.program).c_str(), minimal.medianMilliseconds, 1.0,
                minimal.peakKilobytes / 1024.0);
    for (int i = 3; i < argc; ++i) {
        startOnce(display, argv[i]);
        const Summary summary = measure(display, argv[i], runs);
        std::printf("%-10s %10.1f %8.2f %12.1f\n", baseName(summary.program).c_str(), summary.medianMilliseconds,
                    summary.medianMilliseconds / minimal.medianMilliseconds, summary.peakKilobytes / 1024.0);
    }
    XCloseDisplay(display);
    return 0;
}
