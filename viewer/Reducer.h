// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The viewer's state and commands: the text being worked on, the codes of its
// first 32 characters, and the reduction that lowers the whole text until the
// mean of those codes lies within half a unit of 98.
class Reducer {
public:
    static constexpr int kCodeCount = 32;
    static constexpr int kTargetMean = 98;
    static constexpr int kCodeRange = 256;

    enum class Result {
        Reduced,       // the text was lowered by the value (0 leaves it as it was)
        NoNeedToAlter, // the value is negative: codes and value shown, text kept
        TooShort,      // refused: fewer than 32 characters
        CodeBelowZero, // refused: a character would fall below code 0
    };

    struct Outcome {
        Result result = Result::Reduced;
        int value = 0;              // the reduction value that was worked out
        qsizetype length = 0;       // the text's length
        qsizetype position = 0;     // CodeBelowZero: 1-based position of the first such character
        int code = 0;               // CodeBelowZero: its code
    };

    // What the window shows about the text besides the text itself.
    struct Figures {
        QList<int> codes;
        std::optional<qsizetype> loadedLength;
        std::optional<int> reductionValue;
        QList<qsizetype> histogram;
        bool operator==(const Figures&) const = default;
    };

    static const QString& noNeedMessage();
    // Why a refused Reduce Cipher changed nothing; empty for the other results.
    static QString refusalNote(const Outcome& outcome);

    const QByteArray& text() const { return m_text; }
    // The codes of characters 1 to 32 at the last Reduce Cipher that was not
    // refused; empty when none are shown (at start and after Clear Screen).
    const QList<int>& codes() const { return m_codes; }
    std::optional<qsizetype> loadedLength() const { return m_loadedLength; }
    // The value of the last Reduce Cipher that was not refused; none at start.
    std::optional<int> reductionValue() const { return m_reductionValue; }
    // How many characters of each code 0 to 255 the whole text held at the
    // last Load or Reduce Cipher (a refused one changes nothing); empty at
    // start and after Clear Screen. Typing alone does not change it.
    const QList<qsizetype>& histogram() const { return m_histogram; }

    Figures figures() const { return {m_codes, m_loadedLength, m_reductionValue, m_histogram}; }

    void editText(const QByteArray& text) { m_text = text; }
    // Undo and redo of a command put back the figures shown with its text.
    void restoreFigures(const Figures& figures);
    Outcome reduce();
    void clearScreen();

    void load(const TextRecord& record);
    TextRecord record() const { return {m_text}; }

private:
    void lowerText(int value);

    QByteArray m_text;
    QList<int> m_codes;
    std::optional<qsizetype> m_loadedLength;
    std::optional<int> m_reductionValue;
    QList<qsizetype> m_histogram;
};
