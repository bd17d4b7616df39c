// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Records.h"

#include <QByteArray>
#include <QString>

// The corrector's state and commands: the text being typed from a printout and
// the nudge that raises or lowers the code of its last character by one.
class Corrector {
public:
    enum class NudgeFault { None, EmptyText, CodeOutOfRange };

    static constexpr int kPlus = +1;
    static constexpr int kMinus = -1;

    // The characters of codes 1 to 255 in code order.
    static QByteArray characterStrip();
    // Why a refused Plus (step +1) or Minus (step -1) changed nothing.
    static QString faultNote(NudgeFault fault, int step);

    const QByteArray& text() const { return m_text; }
    // The character the last Plus or Minus made; empty until the first one.
    const QByteArray& nudgedCharacter() const { return m_nudgedCharacter; }

    void editText(const QByteArray& text) { m_text = text; }
    // Undo and redo of a Plus or Minus put back the character shown with its text.
    void restoreNudgedCharacter(const QByteArray& character) { m_nudgedCharacter = character; }
    // Moves the code of the last character by the step; a refusal changes nothing.
    NudgeFault nudge(int step);

    void load(const TextRecord& record) { m_text = record.message; }
    TextRecord record() const { return {m_text}; }

private:
    QByteArray m_text;
    QByteArray m_nudgedCharacter;
};
