// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractUndoItem>
#include <functional>
#include <memory>

// A program's own state as part of one step of a text box's undo history:
// the state a command set together with the text it put in the box. Undo
// puts back the state from before the command, redo the state after it.
template <typename State>
class StateUndoItem : public QAbstractUndoItem {
public:
    using Restore = std::function<void(const State&)>;

    StateUndoItem(State before, State after, Restore restore)
        : m_before(std::move(before)), m_after(std::move(after)), m_restore(std::move(restore))
    {
    }

    // The item for a command that changed the state; none when it did not.
    static std::unique_ptr<QAbstractUndoItem> between(const State& before, const State& after, Restore restore)
    {
        if (before == after)
            return nullptr;
        return std::make_unique<StateUndoItem>(before, after, std::move(restore));
    }

    void undo() override { m_restore(m_before); }
    void redo() override { m_restore(m_after); }

private:
    State m_before;
    State m_after;
    Restore m_restore;
};
