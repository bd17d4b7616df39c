// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Records.h"

#include <QProcess>

#include <grp.h>
#include <unistd.h>

// Runs of the command-line tool as users run it, for the tests of the tool.
namespace VexloreRun {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

constexpr uid_t kNobody = 65534;
// The exit status of a child that could not give up root.
constexpr int kPrivilegesKept = 125;

enum class User { Same, WithoutRoot };

// Feeds the started process its input and waits for its end.
inline Run finish(QProcess& process, const QByteArray& input = QByteArray())
{
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return Run();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

inline Run vexlore(const QStringList& arguments, const QByteArray& input = QByteArray(), User user = User::Same)
{
    QProcess process;
    // Root reads any file; as another user the files' permissions hold.
    if (user == User::WithoutRoot) {
        process.setChildProcessModifier([] {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
                _exit(kPrivilegesKept);
        });
    }
    process.start(QStringLiteral(VEXLORE_PATH), arguments);
    return finish(process, input);
}

inline QByteArray record(const QByteArray& text)
{
    return Records::encode(TextRecord{text});
}

}
