// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Corrector.h"

// Steps the last byte of a text up or down within 0 to 255 and words the refusals. The nudge
// checks before it writes, so a refused step leaves the text and the remembered character alone;
// its fault and the same step then choose the note.
QByteArray Corrector::characterStrip()
{
    QByteArray strip;
    strip.reserve(255);
    for (int code = 1; code <= 255; ++code)
        strip += char(code);
    return strip;
}

QString Corrector::faultNote(NudgeFault fault, int step)
{
    const QString command = step > 0 ? QStringLiteral("Plus") : QStringLiteral("Minus");
    switch (fault) {
    case NudgeFault::None:
        return QString();
    case NudgeFault::EmptyText:
        return QStringLiteral("%1 changes the last character, and the text is empty; nothing was changed.")
            .arg(command);
    case NudgeFault::CodeOutOfRange:
        return step > 0
                   ? QStringLiteral("The last character already has code 255, the highest; nothing was changed.")
                   : QStringLiteral("The last character already has code 0, the lowest; nothing was changed.");
    }
    return QString();
}

Corrector::NudgeFault Corrector::nudge(int step)
{
    if (m_text.isEmpty())
        return NudgeFault::EmptyText;
    // Through uchar, byte 0xFF counts as 255, so Plus gives 256 and is refused; as a signed char
    // it would be -1 and wrongly pass as 0.
    const int code = uchar(m_text.back()) + step;
    if (code < 0 || code > 255)
        return NudgeFault::CodeOutOfRange;
    m_text.back() = char(code);
    m_nudgedCharacter = QByteArray(1, char(code));
    return NudgeFault::None;
}
