// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class Dialogs;

// The cipher tool's keying prompt, as the window asks it: shown again, with
// no word, until the answer gives a key (CipherTool::keyOf) or the user
// cancels.
namespace KeyPrompt {

// The key of the accepted answer, or the empty key when the prompt was
// cancelled.
QByteArray ask(Dialogs& dialogs, const QString& message, bool doubleKey);

}
