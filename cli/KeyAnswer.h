// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"

// Answers the cipher tool's keying prompt with the key of the command line,
// once; a second prompt, which only an unacceptable key would bring, is
// cancelled. There are no files to choose and nobody to show messages to.
class KeyAnswer : public Dialogs {
public:
    explicit KeyAnswer(const QString& key) : m_key(key) { }

    std::optional<QString> openFile(const FileDialogSetup&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogSetup&) override { return std::nullopt; }
    std::optional<QString> prompt(const QString&) override;
    void showMessage(const QString&) override { }
    void showError(const QString&) override { }

private:
    QString m_key;
    bool m_answered = false;
};
