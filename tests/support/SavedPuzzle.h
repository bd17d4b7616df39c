// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PuzzleMaker.h"
#include "RecordFile.h"
#include "ScriptedRandomSource.h"

#include <QList>

// Enciphers the plain text as the puzzle maker does when its random source
// gives the five numbers, and saves the puzzle at the path. Returns the
// ciphertext, or the empty text when the puzzle could not be made or saved.
inline QByteArray savePuzzle(const QByteArray& plain, const QList<int>& numbers, const QString& path)
{
    ScriptedRandomSource random;
    random.values = ScriptedRandomSource::valuesFor(numbers);
    PuzzleMaker maker(random);
    maker.editText(plain);
    if (!maker.cipherText().isEmpty() || maker.text() == plain)
        return {};
    return RecordFile::save(path, maker.record()).isEmpty() ? maker.text() : QByteArray();
}
