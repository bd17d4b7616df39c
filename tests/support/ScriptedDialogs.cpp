// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedDialogs.h"

// Answers each dialog from the front of a scripted list and logs what it was shown with. Open and
// save dialogs draw on one shared list, so a test queues its file answers in the order in which
// the dialogs appear. A list that has run out counts as a cancelled dialog.
std::optional<QString> ScriptedDialogs::nextFileAnswer()
{
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogSetup& setup)
{
    openSetups << setup;
    return nextFileAnswer();
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogSetup& setup)
{
    saveSetups << setup;
    return nextFileAnswer();
}

std::optional<QString> ScriptedDialogs::prompt(const QString& message)
{
    prompts << message;
    return promptAnswers.isEmpty() ? std::nullopt : promptAnswers.takeFirst();
}

void ScriptedDialogs::showMessage(const QString& text)
{
    messages << text;
}

void ScriptedDialogs::showError(const QString& text)
{
    errors << text;
}

bool ScriptedDialogs::confirm(const QString& question)
{
    questions << question;
    return !confirmAnswers.isEmpty() && confirmAnswers.takeFirst();
}

char* toString(const FileDialogSetup& setup)
{
    const QStringList fields{setup.title, setup.filter, setup.initialName, setup.defaultExtension};
    // QTest releases the returned string with delete[], which matches the new[] in qstrdup.
    return qstrdup(("{\"" + fields.join("\", \"") + "\"}").toUtf8().constData());
}
