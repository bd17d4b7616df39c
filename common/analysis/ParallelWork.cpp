// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::atomic<int> threadLimit{0}; // 0: one per core

thread_local bool insideParallelWork = false;

}

void setParallelThreads(int threads)
{
    threadLimit = std::max(threads, 0);
}

int parallelThreads()
{
    const int limit = threadLimit.load();
    if (limit > 0)
        return limit;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void forEachInParallel(int count, const std::function<void(int)>& work)
{
    forEachInParallel(count, [&work](int item, int) { work(item); });
}

void forEachInParallel(int count, const std::function<void(int item, int worker)>& work)
{
    const int threads = std::min(parallelThreads(), count);
    if (threads <= 1 || insideParallelWork) {
        for (int k = 0; k < count; ++k)
            work(k, 0);
        return;
    }
    std::atomic<int> nextItem{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto run = [&](int worker) {
        insideParallelWork = true;
        for (int k = nextItem++; k < count; k = nextItem++) {
            try {
                work(k, worker);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
        insideParallelWork = false;
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(run, t);
    run(0);
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}
