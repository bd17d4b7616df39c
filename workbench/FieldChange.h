// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <algorithm>
#include <array>
#include <optional>

// The value a field of the workbench had before a step and the one it had
// after; a field the step left alone has none.
template <typename T>
struct FieldChange {
    T before;
    T after;
};

template <typename T>
using MaybeChange = std::optional<FieldChange<T>>;

// The change of one entry of a table of fields (a slot, a counter, a flag).
template <typename T>
struct EntryChange {
    int index;
    T before;
    T after;
};

enum class StepSide { Before, After };

template <typename T>
MaybeChange<T> changeBetween(const T& before, const T& after)
{
    if (before == after)
        return std::nullopt;
    return FieldChange<T>{before, after};
}

template <typename T, std::size_t N>
QList<EntryChange<T>> changesBetween(const std::array<T, N>& before, const std::array<T, N>& after)
{
    QList<EntryChange<T>> changes;
    for (std::size_t i = 0; i < N; ++i) {
        if (before[i] != after[i])
            changes.append({int(i), before[i], after[i]});
    }
    return changes;
}

template <typename T>
void putBack(const MaybeChange<T>& change, T& field, StepSide side)
{
    if (change)
        field = side == StepSide::Before ? change->before : change->after;
}

template <typename T, std::size_t N>
void putBack(const QList<EntryChange<T>>& changes, std::array<T, N>& fields, StepSide side)
{
    for (const EntryChange<T>& change : changes)
        fields[change.index] = side == StepSide::Before ? change.before : change.after;
}

// A later step's change joins an earlier one: the earlier before, the later
// after; a field that ends where it began is no change.
template <typename T>
void join(MaybeChange<T>& change, const MaybeChange<T>& later)
{
    if (!later)
        return;
    change = changeBetween(change ? change->before : later->before, later->after);
}

template <typename T>
void join(QList<EntryChange<T>>& changes, const QList<EntryChange<T>>& later)
{
    for (const EntryChange<T>& next : later) {
        auto same = std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.index == next.index; });
        if (same == changes.end()) {
            changes.append(next);
            continue;
        }
        same->after = next.after;
        if (same->before == same->after)
            changes.erase(same);
    }
}
