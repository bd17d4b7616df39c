// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

std::atomic<int> threadLimit{0}; // 0: one per core

// The helpers' numbers are 1 and up; any other thread is worker 0.
thread_local int workerNumber = 0;

// One call's items, taken in turn by the calling thread and by helpers
// that have nothing else to do.
struct Batch {
    int count = 0;
    int workers = 1; // helpers numbered below this may take part
    const std::function<void(int, int)>* work = nullptr;
    int taken = 0;
    int finished = 0;
    std::exception_ptr failure;
};

// Helpers that live as long as the program: what a thread keeps for its
// work (its remembered scores) serves every call, and no call waits for
// threads to start. A call's items go to the caller and to idle helpers
// alike; a helper inside an item that makes a call of its own works on that
// call's items alone, so no item of an outer call runs inside another.
class Pool {
public:
    void run(Batch& batch)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        while (m_helpers < batch.workers - 1) {
            const int number = ++m_helpers;
            std::thread([this, number] { help(number); }).detach();
        }
        m_batches.push_back(&batch);
        m_workToDo.notify_all();
        while (batch.taken < batch.count)
            runItem(batch, workerNumber, lock);
        m_batchDone.wait(lock, [&] { return batch.finished == batch.count; });
        m_batches.remove(&batch);
        if (batch.failure)
            std::rethrow_exception(batch.failure);
    }

private:
    // Runs the next item of batch with the lock released for the work.
    void runItem(Batch& batch, int worker, std::unique_lock<std::mutex>& lock)
    {
        const int item = batch.taken++;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*batch.work)(item, worker);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !batch.failure)
            batch.failure = failure;
        if (++batch.finished == batch.count)
            m_batchDone.notify_all();
    }

    Batch* openBatch(int number) const
    {
        for (Batch* batch : m_batches) {
            if (batch->taken < batch->count && number < batch->workers)
                return batch;
        }
        return nullptr;
    }

    void help(int number)
    {
        workerNumber = number;
        std::unique_lock<std::mutex> lock(m_lock);
        while (true) {
            Batch* batch = nullptr;
            m_workToDo.wait(lock, [&] { return (batch = openBatch(number)) != nullptr; });
            runItem(*batch, number, lock);
        }
    }

    std::mutex m_lock;
    std::condition_variable m_workToDo;
    std::condition_variable m_batchDone;
    std::list<Batch*> m_batches; // the oldest call first
    int m_helpers = 0;
};

// Never destroyed: the helpers wait for work until the program ends.
Pool& pool()
{
    static Pool* helpers = new Pool;
    return *helpers;
}

}

void setParallelThreads(int threads)
{
    threadLimit = std::max(threads, 0);
}

namespace {

// The cores this process may run on (a program started with taskset gets
// fewer than the machine has), so that no more threads than cores contend.
int usableCores()
{
#ifdef __linux__
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
#endif
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

}

int parallelThreads()
{
    const int limit = threadLimit.load();
    if (limit > 0)
        return limit;
    static const int cores = usableCores();
    return cores;
}

void forEachInParallel(int count, const std::function<void(int)>& work)
{
    forEachInParallel(count, [&work](int item, int) { work(item); });
}

void forEachInParallel(int count, const std::function<void(int item, int worker)>& work)
{
    const int workers = parallelThreads();
    if (workers <= 1 || count <= 1 || workerNumber >= workers) {
        for (int k = 0; k < count; ++k)
            work(k, workerNumber < workers ? workerNumber : 0);
        return;
    }
    Batch batch;
    batch.count = count;
    batch.workers = workers;
    batch.work = &work;
    pool().run(batch);
}
