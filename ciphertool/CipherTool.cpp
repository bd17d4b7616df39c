// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CipherTool.h"

#include "CipherPadding.h"
#include "CodePage.h"
#include "DigitKey.h"
#include "DoubledKey.h"
#include "LinePrinter.h"

#include <array>

namespace {

// The check against this is an upper bound only, so a character with a lower code than the digits,
// such as a blank, passes as well.
constexpr char kHighestKeyCharacter = '9';

constexpr qsizetype kLineLength = 120;
constexpr qsizetype kLinesPerPage = 65;
// 120 * 65 = 7800 characters of text fill one page.
constexpr qsizetype kPageCharacters = kLineLength * kLinesPerPage;
constexpr int kEmptyLinesUnderHeader = 4;

// The headers are printed exactly so, blanks included.
const std::array<QByteArray, 6> kPageHeaders = {
    QByteArray("  Page (1)   "), QByteArray("  Page (2)"),   QByteArray("  Page (3)  "),
    QByteArray("  Page (4)  "),  QByteArray("  Page (5)  "), QByteArray(" Page (6)"),
};

}

const QString& CipherTool::cipherPrompt()
{
    static const QString message = QStringLiteral("Enter 1 to 32 Digit Number ");
    return message;
}

const QString& CipherTool::decipherPrompt()
{
    static const QString message = QStringLiteral("Enter Correct 1 to 32 Digit Number used to cipher message ");
    return message;
}

// Gives no value as soon as one of the characters used has no code in the code page or a code
// above '9'. An empty answer without doubling is not refused: it gives an empty key.
std::optional<QByteArray> CipherTool::keyOf(const QString& answer, bool doubleKey)
{
    // Characters beyond the longest key are neither checked nor used.
    QString key = doubleKey ? DoubledKey::of(answer) : answer.left(DigitKey::kLongestPeriod);
    QByteArray bytes;
    for (QChar ch : key) {
        const auto code = CodePage::codeOfChar(ch);
        if (!code || *code > kHighestKeyCharacter)
            return std::nullopt;
        bytes += char(*code);
    }
    return bytes;
}

QString CipherTool::cipher(const QByteArray& key)
{
    return run(key, Direction::Encipher);
}

QString CipherTool::decipher(const QByteArray& key)
{
    return run(key, Direction::Decipher);
}

// Works on a local copy and stores the text and the bit strength together, only after the outcome
// is ok. On a fault both members, and so the unpadded text, stay as they were and the note is
// returned; an empty string means success.
QString CipherTool::run(const QByteArray& key, Direction direction)
{
    const bool enciphering = direction == Direction::Encipher;
    // Cipher pads a shorter text with dots.
    const QByteArray text = enciphering ? CipherPadding::padded(m_text) : m_text;
    const QList<int> shifts = DigitKey::shiftValues(key);
    const DigitKey::Outcome outcome = enciphering ? DigitKey::encipher(text, shifts) : DigitKey::decipher(text, shifts);
    if (!outcome.ok())
        return DigitKey::faultNote(outcome);
    m_text = outcome.text;
    // The strength follows from the number of key characters, whatever their values.
    m_bitStrength = qint16(DigitKey::kBitsPerKeyCharacter * key.size());
    return QString();
}

void CipherTool::erase()
{
    m_text.clear();
    m_bitStrength = 0;
}

void CipherTool::load(const KeyedTextRecord& record)
{
    m_text = record.message;
    m_bitStrength = record.bitStrength;
}

void CipherTool::print(LinePrinter& printer) const
{
    for (qsizetype page = 0; page < qsizetype(kPageHeaders.size()); ++page) {
        const qsizetype first = page * kPageCharacters;
        // A further page is printed once the text reaches its first offset,
        // even when nothing is left to print on it.
        if (page > 0) {
            // A text of 7799 characters ends after the first page, while one of 7800 still gets
            // the second. The first page skips this test, so an empty text prints one page too.
            if (m_text.size() < first)
                break;
            printer.newPage();
        }
        printer.printLine(kPageHeaders[page]);
        for (int i = 0; i < kEmptyLinesUnderHeader; ++i)
            printer.printLine(QByteArray());
        // Past the end of the text mid() gives an empty array, so the loop fills each page it
        // prints with blank lines up to 1 + 4 + 65 = 70 lines.
        for (qsizetype line = 0; line < kLinesPerPage; ++line)
            printer.printLine(m_text.mid(first + line * kLineLength, kLineLength));
    }
    printer.endDocument();
}
