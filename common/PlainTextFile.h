// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFile.h"

#include <QByteArray>
#include <QString>

// Import Text and Export Text on a named file. A failure or a refused
// character comes back as a message that names the file; nothing is read
// half, and a file is written as RecordFile writes one.
namespace PlainTextFile {

// A text file much larger than any text the programs work on is refused.
constexpr qsizetype kMaxFileSize = 16 * 1024 * 1024;

RecordFile::Loaded<QByteArray> importText(const QString& path);
QString exportText(const QString& path, const QByteArray& text);

}
