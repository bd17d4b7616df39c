// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Records.h"

#include <QByteArray>
#include <QString>

class RandomSource;

// The puzzle maker's text and its commands. Cipher Text enciphers the text
// once under a fresh random 16-digit key that nobody sees; Erase Text makes it
// work again for the next puzzle.
class PuzzleMaker {
public:
    static constexpr qsizetype kKeyLength = 16;

    explicit PuzzleMaker(RandomSource& random);

    const QByteArray& text() const { return m_text; }
    // Whether Cipher Text will work: true at start and after Erase Text.
    bool ready() const { return m_ready; }

    void editText(const QByteArray& text) { m_text = text; }
    // Undo and redo of a command put back the flag that went with its text.
    void restoreReady(bool ready) { m_ready = ready; }

    // Returns why nothing changed when the text cannot be enciphered, and the
    // empty text otherwise. While not ready it changes nothing, draws nothing
    // and says so.
    QString cipherText();
    static QString notReadyNote();
    void eraseText();

    // Load leaves the ready flag alone: a text loaded after Cipher Text waits
    // for Erase Text like any other.
    void load(const TextRecord& record) { m_text = record.message; }
    TextRecord record() const { return {m_text}; }

private:
    QByteArray drawDigits();
    QByteArray drawKey();

    RandomSource& m_random;
    QByteArray m_text;
    bool m_ready = true;
};
