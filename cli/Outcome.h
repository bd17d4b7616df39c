// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What one vexlore command gives: the bytes for its output file, a report for
// the user, and on failure the exit status and why.
struct Outcome {
    enum Status { Success = 0, Refused = 1, BadUsage = 2 };

    Status status = Success;
    QString error;      // for standard error, one line per failure; empty on success
    QString warning;    // for standard error before anything else, one line per warning
    QByteArray output;  // written to OUT only when the command succeeded
    QByteArray report;  // for standard output (standard error when OUT is "-")

    static Outcome refused(const QString& error)
    {
        Outcome outcome;
        outcome.status = Refused;
        outcome.error = error;
        return outcome;
    }
};
