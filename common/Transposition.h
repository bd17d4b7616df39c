#pragma once

#include <QByteArray>

// The riffle transposition, the optional second layer of the cipher family.
namespace Transposition {

// One Code step: a text of odd length gets "." appended; then its first half
// and its second half are interleaved, first half first (K L M N O -> K N L O M .).
QByteArray code(const QByteArray& text);

// One Decode step: the characters at odd positions (1, 3, 5, ...) followed
// by those at even positions. It removes nothing, so a pad that Code appended
// stays at the end; for a text of even length it is the exact inverse of Code.
QByteArray decode(const QByteArray& text);

}
