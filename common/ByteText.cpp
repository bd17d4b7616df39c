// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteText.h"

#include "CodePage.h"

#include <algorithm>
#include <array>

namespace ByteText {
namespace {

constexpr char16_t kPictureBase = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;
constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kTab = 9;

bool isLineBreak(char16_t u)
{
    // A text document ends its blocks with U+2029 and Shift+Enter gives U+2028.
    return u == u'\n' || u == 0x2028 || u == 0x2029;
}

// The five codes the code page leaves unassigned stand for controls that no
// font draws; each shows as a die face of its own (one to five pips, in the
// order of the codes), so that they can be told apart and from every
// character of the page.
using CodePage::kUnassignedCodes;
constexpr char16_t kFirstDieFace = 0x2680;

// Takes only codes 0 to 31 and 127. Code 13 gives 0x240D by addition; 127 would give 0x247F, which
// is not its picture, and so has a constant of its own.
QChar pictureOf(uchar code)
{
    return QChar(code == 127 ? kDeletePicture : char16_t(kPictureBase + code));
}

// The place in kUnassignedCodes chooses the face: 0x81 is first and gives 0x2680, 0x9D is fifth
// and gives 0x2684. Reordering that array would change the faces.
std::optional<QChar> unassignedPicture(uchar code)
{
    const auto* place = std::find(kUnassignedCodes.begin(), kUnassignedCodes.end(), code);
    if (place == kUnassignedCodes.end())
        return std::nullopt;
    return QChar(char16_t(kFirstDieFace + (place - kUnassignedCodes.begin())));
}

// The inverse of pictureOf and unassignedPicture; a change to either must be made here too, or
// bytes would not come back from a box unchanged.
std::optional<uchar> codeOfPicture(char16_t u)
{
    if (u >= kPictureBase && u < kPictureBase + 32)
        return uchar(u - kPictureBase);
    if (u == kDeletePicture)
        return uchar(127);
    if (u >= kFirstDieFace && u < kFirstDieFace + kUnassignedCodes.size())
        return kUnassignedCodes[u - kFirstDieFace];
    return std::nullopt;
}

}

QString refusedCharacterNote()
{
    return QStringLiteral("A character without a code from 0 to 255 was not inserted.");
}

QString toDisplay(const QByteArray& bytes, Box box)
{
    QString text;
    text.reserve(bytes.size());
    const bool multiLine = box == Box::MultiLine;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar code = uchar(bytes[i]);
        // Only the full pair is a line break, and the LF is skipped with it. In CR CR LF the first
        // CR therefore shows as a picture and the other two bytes as one break.
        if (multiLine && code == kCR && i + 1 < bytes.size() && bytes[i + 1] == kLF) {
            text += u'\n';
            ++i;
        } else if (multiLine && code == kTab) {
            text += u'\t';
        } else if (code < 32 || code == 127) {
            // Comes after the tests for the pair and the tab, which would otherwise be caught here
            // as control codes.
            text += pictureOf(code);
        } else if (const auto picture = unassignedPicture(code)) {
            text += *picture;
        } else {
            text += CodePage::charOfCode(code);
        }
    }
    return text;
}

// Replaces characters one for one, so the length and all positions stay the same.
QString withControlPictures(QStringView text, Box box)
{
    QString shown = text.toString();
    const bool multiLine = box == Box::MultiLine;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t u = shown[i].unicode();
        if (u >= 0x80 && u < 0xA0) {
            if (const auto picture = unassignedPicture(uchar(u)))
                shown[i] = *picture;
            // Other characters from 0x80 to 0x9F, such as 0x80 itself, have no code in the page;
            // they are left alone here and fromDisplay refuses them.
            continue;
        }
        if (u >= 32 && u != 127)
            continue;
        // Looking ahead works because the loop has not yet changed the next character.
        const bool crBeforeLf = u == kCR && i + 1 < shown.size() && shown[i + 1] == u'\n';
        if (multiLine && (crBeforeLf || u == kLF || u == kTab))
            continue;
        shown[i] = pictureOf(uchar(u));
    }
    return shown;
}

// Must accept exactly the characters fromDisplay can turn into bytes. U+2029, for example, passes
// in a multi-line box but not in a single-line one.
bool isMappable(QChar ch, Box box)
{
    const char16_t u = ch.unicode();
    if (box == Box::MultiLine && isLineBreak(u))
        return true;
    return codeOfPicture(u) || CodePage::codeOfChar(ch);
}

std::optional<QByteArray> fromDisplay(QStringView text, Box box)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const bool multiLine = box == Box::MultiLine;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Tested before the code page, which would turn a line feed into the single byte 10
        // instead of CR LF.
        if (multiLine && isLineBreak(u)) {
            bytes += kCR;
            bytes += kLF;
        } else if (const auto picture = codeOfPicture(u)) {
            bytes += char(*picture);
        } else if (const auto code = CodePage::codeOfChar(ch)) {
            bytes += char(*code);
        } else {
            // One character without a code rejects the whole text, so no caller gets a shortened
            // one.
            return std::nullopt;
        }
    }
    return bytes;
}

}
