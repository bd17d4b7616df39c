// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyAnswer.h"

std::optional<QString> KeyAnswer::prompt(const QString&)
{
    if (m_answered)
        return std::nullopt;
    m_answered = true;
    return m_key;
}
