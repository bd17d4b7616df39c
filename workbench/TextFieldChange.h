// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldChange.h"
#include "TextChange.h"

#include <QByteArray>
#include <optional>

// A text field kept as the edit that changed it, so that a run of typing is
// a few bytes and joins only where the typing goes on where it left off.
// It answers the same calls as the other kinds of change in FieldChange.h.
class TextFieldChange {
public:
    static TextFieldChange between(const QByteArray& before, const QByteArray& after);

    bool isEmpty() const { return !m_change; }
    void putBack(QByteArray& text, StepSide side) const;
    bool joins(const TextFieldChange& later) const;
    void join(const TextFieldChange& later);

private:
    std::optional<TextChange> m_change;
};
