// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "StandardStreams.h"
#include "Subcommands.h"

#include <QStringList>

#include <cstdio>

// vexlore runs without an application object: it needs no event loop, and
// starting without one keeps a batch of short runs quick.
namespace {

void print(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void printError(const QString& message)
{
    print(stderr, QStringLiteral("vexlore: %1\n").arg(message).toLocal8Bit());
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
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const CommandLine::Parsed parsed = CommandLine::parse(arguments);
    if (!parsed.ok())
        return usageFailure(parsed.usageError);
    const Invocation& invocation = parsed.invocation;
    if (invocation.help) {
        print(stdout, CommandLine::helpText().toUtf8());
        return Outcome::Success;
    }
    if (invocation.version) {
        print(stdout, CommandLine::versionText().toUtf8());
        return Outcome::Success;
    }

    const Outcome outcome = Subcommands::run(invocation);
    // Reports go to standard output unless the text itself goes there.
    const bool outputToStdout = invocation.command != u"analyse" && invocation.output() == u"-";
    print(outputToStdout ? stderr : stdout, outcome.report);
    if (outcome.status != Outcome::Success) {
        printError(outcome.error);
        return outcome.status;
    }
    if (invocation.command == u"analyse")
        return Outcome::Success;
    const QString writeError = StandardStreams::write(invocation.output(), outcome.output);
    if (!writeError.isEmpty()) {
        printError(writeError);
        return Outcome::Refused;
    }
    return Outcome::Success;
}
