// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Runs work(0) to work(count - 1) on every core and returns when all are
// done. Each call writes only its own result, so the caller reduces them in
// their order and gets what one thread would. The calling thread takes items
// too; so do helper threads that have nothing else to do, including within a
// call made from inside such work (there the caller takes only its own
// call's items).
void forEachInParallel(int count, const std::function<void(int)>& work);
// The same, with the worker that runs each item (0 to parallelThreads() - 1;
// the items of one worker run one after the other), so that a worker can
// keep what it builds for one item for the next.
void forEachInParallel(int count, const std::function<void(int item, int worker)>& work);

// How many threads forEachInParallel() uses at most; 1 runs everything on
// the calling thread (for measuring, and for the tests that compare). Set
// between calls, not while one runs.
void setParallelThreads(int threads);
int parallelThreads();
