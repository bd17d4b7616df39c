// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldChange.h"
#include "TextFieldChange.h"
#include "WorkbenchState.h"

// The kinds of change that the field list names.
template <typename T>
using EditChange = TextFieldChange;

// What one step changed in the workbench: for each field of the list only
// what it touched, with the values before and after. Undo puts the before
// values back and Redo the after values; every other field keeps whatever it
// holds then, so a period flag the timer armed in between stays armed.
class WorkbenchDelta {
public:
    static WorkbenchDelta between(const WorkbenchState& before, const WorkbenchState& after);

    bool isEmpty() const;
    void undo(WorkbenchState& state) const { putBack(state, StepSide::Before); }
    void redo(WorkbenchState& state) const { putBack(state, StepSide::After); }
    // Takes in the next step of a run of typing in one box, as if both were
    // one; false, with nothing changed, when the later step edits the
    // message away from where this one did.
    bool absorb(const WorkbenchDelta& later);

private:
    void putBack(WorkbenchState& state, StepSide side) const;

#define VEX_DELTA_MEMBER(type, name, kind) kind##Change<type> m_##name;
    VEX_WORKBENCH_FIELDS(VEX_DELTA_MEMBER)
#undef VEX_DELTA_MEMBER
};
