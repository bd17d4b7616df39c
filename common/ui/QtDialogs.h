// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"

class QWidget;

// The dialogs of the desktop, shown over the active window.
class QtDialogs : public Dialogs {
public:
    std::optional<QString> openFile(const FileDialogSetup& setup) override;
    std::optional<QString> saveFile(const FileDialogSetup& setup) override;
    std::optional<QString> prompt(const QString& message) override;
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    bool confirm(const QString& question) override;
};
