// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DigitKey.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowHarness.h"
#include "Workbench.h"
#include "frmVexlore.h"

#include <QComboBox>
#include <QPushButton>

// What the workbench's tests of the key's confidence, alternatives and locks
// start from: a text enciphered under a 57-digit key (the digits of pi),
// loaded through Load with the key's period chosen.
namespace PiKeyMessage {

inline const QByteArray kKey = "314159265358979323846264338327950288419716939937510582097";

inline int rightShift(int position)
{
    return DigitKey::shiftValue(kKey[position - 1]);
}

inline QByteArray enciphered(const QByteArray& plain)
{
    return DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text;
}

// Loads the message and chooses key period 57, as a tick of the timer takes it.
inline void load(frmVexlore& window, ScriptedDialogs& dialogs, TempFolder& folder, const QByteArray& message)
{
    dialogs.fileAnswers << folder.write("message.txt", Records::encode(TextRecord{message}));
    WindowHarness::requireControl<QPushButton>(&window, QStringLiteral("cmdLoad"))->click();
    WindowHarness::requireControl<QComboBox>(&window, QStringLiteral("cboBits"))->setCurrentIndex(int(kKey.size()) - 1);
    window.tickTimer();
}

// The key positions whose counters the key does not give, in order.
inline QList<int> wrongPositions(const Workbench& workbench)
{
    QList<int> wrong;
    for (int position = 1; position <= kKey.size(); ++position) {
        if (workbench.counter(position) != -rightShift(position))
            wrong << position;
    }
    return wrong;
}

}
