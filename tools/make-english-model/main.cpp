// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// make-english-model: counts the characters and the runs of 2 to 6
// characters of the English in tools/prose/EnglishSources.cpp, read as a
// user would type it, and writes the counts the analysis module's English
// model is built from, with a note of where they come from:
//
//   OUTPUT_DIR/english-model.counts    the counts (CharacterCounts::serialized)
//   OUTPUT_DIR/english-model.sources   each input file with its Debian package,
//                                      the package's version and the file's SHA-256
//
// Regenerate the committed files from the top of the source tree with
//
//   bash scripts/make-english-model.sh
//
// The output depends only on the input files: the same files give the same
// bytes, which the analysis tests check.

#include "CharacterCounts.h"
#include "EnglishSources.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

bool save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "make-english-model: %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-english-model OUTPUT_DIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QString error;
    QStringList paths;
    for (const EnglishSources::Kind& kind : EnglishSources::kinds())
        paths += kind.paths;
    CharacterCounts counts = EnglishSources::countsOf(paths, &error);
    if (error.isEmpty())
        counts.add(EnglishSources::countsInEveryModel(&error));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make-english-model: %s\n", qPrintable(error));
        return 1;
    }
    EnglishSources::pruneForModel(counts);
    const QByteArray note = EnglishSources::provenance(&error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make-english-model: %s\n", qPrintable(error));
        return 1;
    }
    const bool saved = save(folder + QStringLiteral("/english-model.counts"), counts.serialized())
        && save(folder + QStringLiteral("/english-model.sources"), note);
    return saved ? 0 : 1;
}
