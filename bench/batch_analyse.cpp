// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later

// batch-analyse-benchmark: what `vexlore analyse` costs over a folder of
// puzzles beyond the analysis itself.
//
// It makes puzzle files of 64 to 4,000 characters as the puzzle maker makes
// them (random passages of English prose that every Debian system ships,
// read as typed), times the analysis of each in this process, then times one
// `vexlore analyse` run over all the files, and prints the difference per
// file: reading, start-up and printing. It does so twice: by the clock on
// the wall, and by processor time (this thread's, and the child's user and
// system time), which other work on a busy machine does not inflate.
//
// Usage: batch-analyse-benchmark [--files N] [--rounds R] [--seed S] [--vexlore PATH]

#include "CipherSolver.h"
#include "PuzzleMaker.h"
#include "RandomSource.h"
#include "RecordFile.h"
#include "TypedProse.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ctime>
#include <random>
#include <tuple>

#include <sys/resource.h>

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
    int rounds = 2;
    std::uint64_t seed = 1;
    QString vexlore = QStringLiteral(VEXLORE_PATH);
};

Options parseOptions(const QStringList& arguments)
{
    Options options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == u"--files")
            options.files = arguments[i + 1].toInt();
        else if (arguments[i] == u"--rounds")
            options.rounds = arguments[i + 1].toInt();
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

struct Milliseconds {
    double wall = 0;
    double processor = 0;
};

double threadProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double childrenProcessorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Milliseconds analysisTimes(const QStringList& paths)
{
    QElapsedTimer timer;
    Milliseconds sum;
    for (const QString& path : paths) {
        const QByteArray message = RecordFile::loadTextRecord(path).record.message;
        const double processorStart = threadProcessorMilliseconds();
        timer.start();
        const Solution solution = CipherSolver::solve(message);
        sum.wall += timer.nsecsElapsed() / 1e6;
        sum.processor += threadProcessorMilliseconds() - processorStart;
        if (solution.key.isEmpty())
            std::fprintf(stderr, "no key for %s\n", qPrintable(path));
    }
    return sum;
}

// One vexlore analyse run over all the files; nothing when it fails.
std::optional<Milliseconds> vexloreTimes(const QString& vexlore, const QStringList& paths)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    const double processorBefore = childrenProcessorMilliseconds();
    QElapsedTimer timer;
    timer.start();
    process.start(vexlore, QStringList{QStringLiteral("analyse")} + paths);
    process.waitForFinished(-1);
    const double wall = timer.nsecsElapsed() / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "vexlore analyse failed: %s\n", process.readAllStandardError().constData());
        return std::nullopt;
    }
    return Milliseconds{wall, childrenProcessorMilliseconds() - processorBefore};
}

Milliseconds quickest(const Milliseconds& a, const Milliseconds& b)
{
    return {std::min(a.wall, b.wall), std::min(a.processor, b.processor)};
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

    constexpr double kForever = 1e300;
    Milliseconds analysis{kForever, kForever};
    Milliseconds whole{kForever, kForever};
    for (int round = 0; round < options.rounds; ++round) {
        analysis = quickest(analysis, analysisTimes(paths));
        const auto run = vexloreTimes(options.vexlore, paths);
        if (!run)
            return 1;
        whole = quickest(whole, *run);
    }

    const double files = paths.size();
    std::printf("files: %d puzzles of %lld to %lld characters; quickest of %d rounds\n", int(files),
                qlonglong(kShortest), qlonglong(kLongest), options.rounds);
    for (const auto& [name, ours, run] : {std::tuple{"wall clock", analysis.wall, whole.wall},
                                          std::tuple{"processor time", analysis.processor, whole.processor}}) {
        std::printf("%s: analysis in process %.0f ms (%.2f ms per file), vexlore analyse %.0f ms (%.2f ms per file), "
                    "beyond the analysis %.3f ms per file\n",
                    name, ours, ours / files, run, run / files, (run - ours) / files);
    }
    std::printf("allowed beyond the analysis: 2 ms per file\n");
    return 0;
}
