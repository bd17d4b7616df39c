// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Records.h"

#include <QByteArray>
#include <QString>
#include <optional>

class LinePrinter;

// The state of the cipher tool and every command on it. A key lives only
// while its command runs; what stays is the text and the strength of the
// last key used. The tool asks nobody: the window asks for the key
// (KeyPrompt) and hands it over.
class CipherTool {
public:
    static const QString& cipherPrompt();
    static const QString& decipherPrompt();

    // The key an answer to the keying prompt gives: the answer (followed by
    // its reverse with the double key), cut to 57 characters. Nothing when
    // one of those characters is above "9" or has no code, so that the
    // prompt is shown again.
    static std::optional<QByteArray> keyOf(const QString& answer, bool doubleKey);

    const QByteArray& text() const { return m_text; }
    bool doubleKey() const { return m_doubleKey; }
    qint16 bitStrength() const { return m_bitStrength; }

    void editText(const QByteArray& text) { m_text = text; }
    void setDoubleKey(bool on) { m_doubleKey = on; }
    // Undo and redo of a command put back the strength that went with its text.
    void restoreBitStrength(qint16 strength) { m_bitStrength = strength; }

    // Both take a key that keyOf gave (the empty key of a cancelled prompt
    // included). They return the empty text when the key was used: the text
    // shifted by it (a key of zeros leaves it as it was) and the strength set
    // from the key's length. Otherwise they return why nothing was changed.
    QString cipher(const QByteArray& key);
    QString decipher(const QByteArray& key);

    void erase();
    void load(const KeyedTextRecord& record);
    KeyedTextRecord record() const { return {m_text, m_bitStrength}; }

    // The listing of the text: up to six pages of 65 lines of 120 characters.
    void print(LinePrinter& printer) const;

private:
    enum class Direction { Encipher, Decipher };

    QString run(const QByteArray& key, Direction direction);

    QByteArray m_text;
    bool m_doubleKey = false;
    qint16 m_bitStrength = 0;
};
