// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WorkbenchState.h"

// The workbench's state as it stood at one moment.
using WorkbenchSnapshot = WorkbenchState;
