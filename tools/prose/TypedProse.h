// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// English prose as a user would type it into one of the programs: lines end
// in CR LF, words are separated by single blanks, paragraphs by one empty
// line, and there is no indentation, tab, page break or rule of repeated
// punctuation ("_____"). The English model and the accuracy benchmark read
// their source texts through it, so that both see the same kind of text.
namespace TypedProse {

QByteArray typed(const QByteArray& raw);

// The typed form of each file, joined by an empty line; an empty result and
// the reason in *error when a file cannot be read.
QByteArray readFiles(const QStringList& paths, QString* error);

}
