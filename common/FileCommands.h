// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"
#include "RecordFile.h"

#include <functional>
#include <optional>

// The Load and Save commands that the programs share. Load and Save
// ask for a file, then read or write one record. A failure is shown once,
// naming the file and the reason; a cancelled dialog ends the command quietly.
// A file that reads but looks like plain text is handed to `showNote`.

template <typename Record>
std::optional<Record> askAndLoad(Dialogs& dialogs, const FileDialogSetup& setup,
                                 RecordFile::Loaded<Record> (*load)(const QString&),
                                 const std::function<void(const QString&)>& showNote)
{
    const auto path = dialogs.openFile(setup);
    if (!path)
        return std::nullopt;
    const auto loaded = load(*path);
    if (!loaded.ok()) {
        dialogs.showError(loaded.error);
        return std::nullopt;
    }
    if (!loaded.note.isEmpty())
        showNote(loaded.note);
    return loaded.record;
}

template <typename Record>
void askAndSave(Dialogs& dialogs, const FileDialogSetup& setup, const Record& record)
{
    const auto path = dialogs.saveFile(setup);
    if (!path)
        return;
    const QString error = RecordFile::save(*path, record);
    if (!error.isEmpty())
        dialogs.showError(error);
}
