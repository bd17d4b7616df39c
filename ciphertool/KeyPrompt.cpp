// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyPrompt.h"

#include "CipherTool.h"
#include "Dialogs.h"

namespace KeyPrompt {

QByteArray ask(Dialogs& dialogs, const QString& message, bool doubleKey)
{
    for (;;) {
        const std::optional<QString> answer = dialogs.prompt(message);
        if (!answer)
            return QByteArray(); // a cancelled prompt counts as the empty key
        if (const auto key = CipherTool::keyOf(*answer, doubleKey))
            return *key;
    }
}

}
