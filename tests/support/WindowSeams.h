// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandomSource.h"
#include "TempFolder.h"

// Everything a window is made with in a test, held by value: dialogs that
// answer from a script, a printer that records, random values from a script
// and a scratch folder.
struct WindowSeams {
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    ScriptedRandomSource random;
    TempFolder folder;
};
