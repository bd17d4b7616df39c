// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"

#include <QList>
#include <QStringList>

// Dialogs that answer from a script instead of asking anybody. An answer of
// nothing stands for a cancelled dialog. What each dialog was shown with is
// kept for the test to check.
class ScriptedDialogs : public Dialogs {
public:
    QList<std::optional<QString>> fileAnswers;
    QList<std::optional<QString>> promptAnswers;
    QList<bool> confirmAnswers; // No once they run out

    QList<FileDialogSetup> openSetups;
    QList<FileDialogSetup> saveSetups;
    QStringList prompts;
    QStringList messages;
    QStringList errors;
    QStringList questions;

    std::optional<QString> openFile(const FileDialogSetup& setup) override;
    std::optional<QString> saveFile(const FileDialogSetup& setup) override;
    std::optional<QString> prompt(const QString& message) override;
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    bool confirm(const QString& question) override;

private:
    std::optional<QString> nextFileAnswer();
};

// Lets QCOMPARE print a dialog setup that differs.
char* toString(const FileDialogSetup& setup);
