// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkbenchDelta.h"

// Compares, applies and joins changes field by field, expanding the field list once per operation,
// so a new entry in that list reaches each of them with no edit here. between() sets two states
// against each other, putBack() writes one side into a state, and absorb() asks every field before
// it joins the first.
WorkbenchDelta WorkbenchDelta::between(const WorkbenchState& before, const WorkbenchState& after)
{
    WorkbenchDelta delta;
#define VEX_BETWEEN(type, name, kind) delta.m_##name = kind##Change<type>::between(before.name, after.name);
    VEX_WORKBENCH_FIELDS(VEX_BETWEEN)
#undef VEX_BETWEEN
    return delta;
}

bool WorkbenchDelta::isEmpty() const
{
// The leading true lets each field add its own && term.
#define VEX_IS_EMPTY(type, name, kind) &&m_##name.isEmpty()
    return true VEX_WORKBENCH_FIELDS(VEX_IS_EMPTY);
#undef VEX_IS_EMPTY
}

void WorkbenchDelta::putBack(WorkbenchState& state, StepSide side) const
{
#define VEX_PUT_BACK(type, name, kind) m_##name.putBack(state.name, side);
    VEX_WORKBENCH_FIELDS(VEX_PUT_BACK)
#undef VEX_PUT_BACK
}

bool WorkbenchDelta::absorb(const WorkbenchDelta& later)
{
#define VEX_JOINS(type, name, kind) &&m_##name.joins(later.m_##name)
    if (!(true VEX_WORKBENCH_FIELDS(VEX_JOINS)))
        return false;
#undef VEX_JOINS
#define VEX_JOIN(type, name, kind) m_##name.join(later.m_##name);
    VEX_WORKBENCH_FIELDS(VEX_JOIN)
#undef VEX_JOIN
    return true;
}
