// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ParallelWork.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

// Items spread over the helper threads, calls made from inside items
// among them: every item runs once, a worker's items never overlap, and a
// failure reaches the caller.
class ParallelWorkTest : public QObject {
    Q_OBJECT

private slots:
    void everyItemOnceWithNestedCalls_data();
    void everyItemOnceWithNestedCalls();
    void aWorkersItemsNeverOverlap();
    void aFailureReachesTheCallerAfterTheOtherItems();
    void cleanup() { setParallelThreads(0); }
};

void ParallelWorkTest::everyItemOnceWithNestedCalls_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::newRow("one thread") << 1 << 6 << 5;
    QTest::newRow("two threads") << 2 << 6 << 5;
    QTest::newRow("more threads than items") << 16 << 3 << 2;
    QTest::newRow("many items") << 8 << 40 << 30;
    QTest::newRow("one item outside") << 8 << 1 << 50;
}

void ParallelWorkTest::everyItemOnceWithNestedCalls()
{
    QFETCH(int, threads);
    QFETCH(int, outer);
    QFETCH(int, inner);
    setParallelThreads(threads);
    std::vector<std::unique_ptr<std::atomic<int>>> runs;
    for (int k = 0; k < outer * inner; ++k)
        runs.push_back(std::make_unique<std::atomic<int>>(0));
    std::vector<long> sums(std::size_t(outer), 0);
    forEachInParallel(outer, [&](int o) {
        std::vector<long> parts(std::size_t(inner), 0);
        forEachInParallel(inner, [&](int i) {
            ++*runs[std::size_t(o * inner + i)];
            parts[std::size_t(i)] = long(o) * 1000 + i;
        });
        for (long part : parts)
            sums[std::size_t(o)] += part;
    });
    for (int k = 0; k < outer * inner; ++k)
        QCOMPARE(runs[std::size_t(k)]->load(), 1);
    for (int o = 0; o < outer; ++o)
        QCOMPARE(sums[std::size_t(o)], long(o) * 1000 * inner + long(inner) * (inner - 1) / 2);
}

// What a worker keeps for its items (a search's refiner) is never used by
// two items at once, within one call, in the outer calls as in the nested ones.
void ParallelWorkTest::aWorkersItemsNeverOverlap()
{
    setParallelThreads(6);
    std::atomic<int> overlaps{0};
    std::atomic<int> outOfRange{0};
    const auto call = [&](int count, const std::function<void(int)>& inside) {
        std::vector<std::unique_ptr<std::atomic<int>>> busy;
        for (int w = 0; w < parallelThreads(); ++w)
            busy.push_back(std::make_unique<std::atomic<int>>(0));
        forEachInParallel(count, [&](int item, int worker) {
            if (worker < 0 || worker >= parallelThreads()) {
                ++outOfRange;
                return;
            }
            if (busy[std::size_t(worker)]->fetch_add(1) != 0)
                ++overlaps;
            inside(item);
            --*busy[std::size_t(worker)];
        });
    };
    call(12, [&](int) {
        call(9, [](int) {
            volatile double sink = 0;
            for (int k = 0; k < 20000; ++k)
                sink = sink + k;
        });
    });
    QCOMPARE(outOfRange.load(), 0);
    QCOMPARE(overlaps.load(), 0);
}

void ParallelWorkTest::aFailureReachesTheCallerAfterTheOtherItems()
{
    setParallelThreads(4);
    std::atomic<int> finished{0};
    bool caught = false;
    try {
        forEachInParallel(10, [&](int item) {
            if (item == 3)
                throw std::runtime_error("item 3");
            ++finished;
        });
    } catch (const std::runtime_error&) {
        caught = true;
    }
    QVERIFY(caught);
    QCOMPARE(finished.load(), 9);
    // The helpers are free again for the next call.
    std::atomic<int> next{0};
    forEachInParallel(10, [&](int) { ++next; });
    QCOMPARE(next.load(), 10);
}

QTEST_GUILESS_MAIN(ParallelWorkTest)
#include "tst_ParallelWork.moc"
