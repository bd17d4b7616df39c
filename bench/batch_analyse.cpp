// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later

// batch-analyse-benchmark: what `vexlore analyse` costs over a folder of
// puzzles beyond the analysis itself.
//
// It makes puzzle files of 64 to 4,000 characters as the puzzle maker makes
// them (random passages of English prose that every Debian system ships,
// read as typed), times the analysis of each in this process, then times one
// `vexlore analyse` run over all the files, and prints the difference per
// file: reading, start-up and printing.
//
// Usage: batch-analyse-benchmark [--files N] [--seed S] [--vexlore PATH]

#include "CipherSolver.h"
#include "PuzzleMaker.h"
#include "RandomSource.h"
#include "RecordFile.h"
#include "TypedProse.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

namespace {

constexpr qsizetype kShortest = 64;
constexpr qsizetype kLongest = 4000;

const QStringList kProse = {
    QStringLiteral("/usr/share/common-licenses/GPL-2"),
    QStringLiteral("/usr/share/common-licenses/LGPL-2.1"),
    QStringLiteral("/usr/share/common-licenses/MPL-1.1"),
    QStringLiteral("/usr/share/common-licenses/Artistic"),
};

struct Options {
    int files = 1000;
    std::uint64_t seed = 1;
    QString vexlore = QStringLiteral(VEXLORE_PATH);
};

Options parseOptions(const QStringList& arguments)
{
    Options options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == u"--files")
            options.files = arguments[i + 1].toInt();
        else if (arguments[i] == u"--seed")
            options.seed = arguments[i + 1].toULongLong();
        else if (arguments[i] == u"--vexlore")
            options.vexlore = arguments[i + 1];
    }
    return options;
}

// The puzzle files, named in order; an empty list when one cannot be made.
QStringList makePuzzles(const Options& options, const QByteArray& prose, const QTemporaryDir& folder)
{
    std::mt19937_64 engine(options.seed);
    std::uniform_int_distribution<qsizetype> length(kShortest, kLongest);
    SystemRandomSource random(options.seed);
    QStringList paths;
    for (int i = 0; i < options.files; ++i) {
        const qsizetype size = length(engine);
        std::uniform_int_distribution<qsizetype> start(0, prose.size() - size);
        PuzzleMaker maker(random);
        maker.editText(prose.mid(start(engine), size));
        const QString path = folder.filePath(QStringLiteral("puzzle-%1.txt").arg(i, 4, 10, QChar(u'0')));
        if (!maker.cipherText().isEmpty() || !RecordFile::save(path, maker.record()).isEmpty())
            return {};
        paths << path;
    }
    return paths;
}

double analysisMilliseconds(const QStringList& paths)
{
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    for (const QString& path : paths) {
        const QByteArray message = RecordFile::loadTextRecord(path).record.message;
        timer.start();
        const Solution solution = CipherSolver::solve(message);
        nanoseconds += timer.nsecsElapsed();
        if (solution.key.isEmpty())
            std::fprintf(stderr, "no key for %s\n", qPrintable(path));
    }
    return nanoseconds / 1e6;
}

}

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Options options = parseOptions(arguments);

    QString error;
    const QByteArray prose = TypedProse::readFiles(kProse, &error);
    QTemporaryDir folder;
    const QStringList paths = prose.size() > kLongest ? makePuzzles(options, prose, folder) : QStringList();
    if (paths.isEmpty()) {
        std::fprintf(stderr, "could not make the puzzles: %s\n", qPrintable(error));
        return 1;
    }

    const double analysis = analysisMilliseconds(paths);

    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(options.vexlore, QStringList{QStringLiteral("analyse")} + paths);
    process.waitForFinished(-1);
    const double whole = timer.nsecsElapsed() / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "vexlore analyse failed: %s\n", process.readAllStandardError().constData());
        return 1;
    }

    const double files = paths.size();
    std::printf("files: %d puzzles of %lld to %lld characters\n", int(files), qlonglong(kShortest), qlonglong(kLongest));
    std::printf("in-process analysis: %.0f ms in all, %.2f ms per file\n", analysis, analysis / files);
    std::printf("vexlore analyse run: %.0f ms in all, %.2f ms per file\n", whole, whole / files);
    std::printf("beyond the analysis: %.3f ms per file (at most 2 ms allowed)\n", (whole - analysis) / files);
    return 0;
}
