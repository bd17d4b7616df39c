#pragma once

#include "Dialogs.h"
#include "RecordFile.h"

#include <optional>

// The Load and Save commands that every program shares: ask for a file,
// then read or write one record. A failure is shown once, naming the file
// and the reason; a cancelled dialog ends the command quietly.

template <typename Record>
std::optional<Record> askAndLoad(Dialogs& dialogs, const FileDialogSetup& setup,
                                 RecordFile::Loaded<Record> (*load)(const QString&))
{
    const auto path = dialogs.openFile(setup);
    if (!path)
        return std::nullopt;
    const auto loaded = load(*path);
    if (!loaded.ok()) {
        dialogs.showError(loaded.error);
        return std::nullopt;
    }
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
