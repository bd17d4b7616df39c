// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "StandardStreams.h"
#include "Subcommands.h"

#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

// vexlore runs without an application object: it needs no event loop, and
// starting without one keeps a batch of short runs quick.
namespace {

// Returns false when the stream did not take the bytes.
bool print(std::FILE* stream, const QByteArray& bytes)
{
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written;
}

// Every line of the message names the tool.
void printError(const QString& message)
{
    for (const QString& line : message.split(u'\n'))
        print(stderr, QStringLiteral("vexlore: %1\n").arg(line).toLocal8Bit());
}

// What standard output did not take is a failure like any other output's:
// for help or an analysis, it is the whole result.
int printResult(const QByteArray& bytes)
{
    if (print(stdout, bytes))
        return Outcome::Success;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    printError(QStringLiteral("Could not write to standard output: %1").arg(reason));
    return Outcome::Refused;
}

int usageFailure(const QString& reason)
{
    printError(reason);
    print(stderr, "Try 'vexlore --help' for more information.\n");
    return Outcome::BadUsage;
}

}

int main(int argc, char* argv[])
{
    // A reader that has gone (a pipe into head) is a failed write like any
    // other, reported and answered with status 1, not a death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        // File names are handled as text; one that is not UTF-8 would name
        // another file.
        if (arguments.last().toLocal8Bit() != argv[i])
            return usageFailure(QStringLiteral("argument %1 is not valid UTF-8, so it cannot name a file").arg(i));
    }

    const CommandLine::Parsed parsed = CommandLine::parse(arguments);
    if (!parsed.ok())
        return usageFailure(parsed.usageError);
    const Invocation& invocation = parsed.invocation;
    if (invocation.help)
        return printResult(CommandLine::helpText().toUtf8());
    if (invocation.version)
        return printResult(CommandLine::versionText().toUtf8());

    const Outcome outcome = Subcommands::run(invocation);
    if (!outcome.warning.isEmpty())
        printError(outcome.warning);
    if (invocation.command == u"analyse") {
        const int printed = printResult(outcome.report);
        if (outcome.status != Outcome::Success)
            printError(outcome.error);
        return outcome.status != Outcome::Success ? outcome.status : printed;
    }
    // Reports go to standard output unless the text itself goes there.
    print(invocation.output() == u"-" ? stderr : stdout, outcome.report);
    if (outcome.status != Outcome::Success) {
        printError(outcome.error);
        return outcome.status;
    }
    const QString writeError = StandardStreams::write(invocation.output(), outcome.output);
    if (!writeError.isEmpty()) {
        printError(writeError);
        return Outcome::Refused;
    }
    return Outcome::Success;
}
