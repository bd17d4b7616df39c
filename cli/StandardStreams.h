// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFile.h"

#include <QByteArray>
#include <QString>

// vexlore's input and output: a named file, or standard input or output for
// "-". An output file is written whole or not at all, except in a folder that
// forbids a temporary file beside it, where it is written in place.
namespace StandardStreams {

// At most maxBytes bytes of the input, which is all a reader uses.
RecordFile::Loaded<QByteArray> read(const QString& name, qsizetype maxBytes);

// Returns why the output could not be written, or the empty text.
QString write(const QString& name, const QByteArray& bytes);

// The name of an input or of an output as messages show it.
QString shownInput(const QString& name);
QString shownOutput(const QString& name);

}
