// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Invocation.h"
#include "Outcome.h"

// Carries out one vexlore command with the suite's own models: it reads the
// input and gives what goes to the output, but writes nothing itself.
namespace Subcommands {

Outcome run(const Invocation& invocation);

}
