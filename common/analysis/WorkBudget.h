// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <atomic>

// How much a search may do, counted in characters scored under the model,
// never in time: the same message gives the same answer on any machine and
// under any load. A caller can also stop a search from another thread by
// setting its cancel flag; the answer of a cancelled search means nothing.
struct SearchLimits {
    static constexpr qint64 unlimited = -1;
    qint64 characters = unlimited;
    const std::atomic<bool>* cancel = nullptr;

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

// The characters one part of a search has scored against its share.
class WorkBudget {
public:
    WorkBudget() = default;
    WorkBudget(qint64 characters, const std::atomic<bool>* cancel)
        : m_left(characters)
        , m_cancel(cancel)
    {
    }

    void spend(qint64 characters)
    {
        if (m_left >= 0)
            m_left = std::max<qint64>(0, m_left - characters);
    }
    bool exhausted() const { return m_left == 0 || (m_cancel && m_cancel->load(std::memory_order_relaxed)); }

private:
    qint64 m_left = SearchLimits::unlimited;
    const std::atomic<bool>* m_cancel = nullptr;
};
