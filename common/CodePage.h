// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <array>
#include <optional>

// The suite's single-byte code page: Windows-1252, with its five unassigned
// codes (0x81, 0x8D, 0x8F, 0x90, 0x9D) taken as the C1 controls of the same
// number, so that every code 0 to 255 has exactly one character and back.
namespace CodePage {

inline constexpr std::array<uchar, 5> kUnassignedCodes{0x81, 0x8D, 0x8F, 0x90, 0x9D};

QChar charOfCode(uchar code);
std::optional<uchar> codeOfChar(QChar ch);

}
