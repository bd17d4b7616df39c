// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <algorithm>
#include <array>
#include <optional>

// The value a field of the workbench had before a step and the one it had
// after.
template <typename T>
struct FieldChange {
    T before;
    T after;
};

// The change of one entry of a table of fields (a slot, a counter, a flag).
template <typename T>
struct EntryChange {
    int index;
    T before;
    T after;
};

enum class StepSide { Before, After };

// What a step keeps of one field. Every kind of change answers the same
// calls: between() two values, isEmpty() when the field did not change,
// putBack() the value before or after, and joins()/join() to take in the
// change of a later step as if both were one (the later after, the earlier
// before; a field that ends where it began is no change).

// A field kept as its whole value before and after.
template <typename T>
class ValueChange {
public:
    static ValueChange between(const T& before, const T& after)
    {
        ValueChange change;
        if (before != after)
            change.m_change = FieldChange<T>{before, after};
        return change;
    }

    bool isEmpty() const { return !m_change; }

    void putBack(T& field, StepSide side) const
    {
        if (m_change)
            field = side == StepSide::Before ? m_change->before : m_change->after;
    }

    bool joins(const ValueChange&) const { return true; }

    void join(const ValueChange& later)
    {
        if (later.m_change)
            *this = between(m_change ? m_change->before : later.m_change->before, later.m_change->after);
    }

private:
    std::optional<FieldChange<T>> m_change;
};

// A table of fields kept as the entries that changed.
template <typename Table>
class EntriesChange;

template <typename T, std::size_t N>
class EntriesChange<std::array<T, N>> {
public:
    static EntriesChange between(const std::array<T, N>& before, const std::array<T, N>& after)
    {
        EntriesChange change;
        for (std::size_t i = 0; i < N; ++i) {
            if (before[i] != after[i])
                change.m_entries.append({int(i), before[i], after[i]});
        }
        return change;
    }

    bool isEmpty() const { return m_entries.isEmpty(); }

    void putBack(std::array<T, N>& fields, StepSide side) const
    {
        for (const EntryChange<T>& entry : m_entries)
            fields[entry.index] = side == StepSide::Before ? entry.before : entry.after;
    }

    bool joins(const EntriesChange&) const { return true; }

    void join(const EntriesChange& later)
    {
        for (const EntryChange<T>& next : later.m_entries) {
            auto same = std::find_if(m_entries.begin(), m_entries.end(),
                                     [&](const auto& entry) { return entry.index == next.index; });
            if (same == m_entries.end()) {
                m_entries.append(next);
                continue;
            }
            same->after = next.after;
            if (same->before == same->after)
                m_entries.erase(same);
        }
    }

private:
    QList<EntryChange<T>> m_entries;
};
