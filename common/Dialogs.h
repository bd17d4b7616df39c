// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileDialogSetup.h"

#include <QString>
#include <optional>

// The modal dialogs a window asks the user with. A cancelled dialog gives
// nothing, never an empty name that a command would then try to open.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual std::optional<QString> openFile(const FileDialogSetup& setup) = 0;
    virtual std::optional<QString> saveFile(const FileDialogSetup& setup) = 0;
    // The typed answer; nothing when the user cancels.
    virtual std::optional<QString> prompt(const QString& message) = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual void showError(const QString& text) = 0;
    // A question answered Yes or No; true for Yes. Dialogs that ask nobody
    // answer No.
    virtual bool confirm(const QString& /*question*/) { return false; }
};
