// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CharacterCounts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The English the model is built from: texts that Debian ships, grouped by
// kind of writing, read as typed. The accuracy benchmark leaves one kind out
// of the model at a time and measures on it, so every figure it gives is on
// a kind of writing the model did not see.
namespace EnglishSources {

struct Kind {
    QString name;
    QStringList paths;
};

QList<Kind> kinds();

// Word lists, one word a line: in every model, never measured on.
QStringList wordLists();

// English of another kind, a collection of short pieces (a game's lore,
// its quotations among them): in every model, never measured on.
QStringList otherEnglish();

// The typed text of one source file (gzip-compressed or not, dictionary
// markup left out, UTF-8 turned into the suite's code page, a word list's
// words joined by blanks); empty, with the reason in *error, when it cannot
// be read.
QByteArray read(const QString& path, QString* error);

// The counts of the typed text of the files, each file counted apart.
CharacterCounts countsOf(const QStringList& paths, QString* error);

// The counts every model holds besides those of kinds(): the word lists and
// the other English, less every piece of it that quotes a text of kinds()
// (the lore's quotations quote dictionaries), so that no kind is measured on text its
// model has seen.
CharacterCounts countsInEveryModel(QString* error);

// Leaves out the rare long runs, as the model the programs carry does.
void pruneForModel(CharacterCounts& counts);

// Every source file of kinds() and wordLists(), one a line, with its
// Debian package, the package's version and the file's SHA-256.
QByteArray provenance(QString* error);

}
