// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

// What the Help menu says of one program: its name, its chapter of the
// handbook and a line on what it is for.
struct ProgramHelp {
    QString name;
    QString chapter; // the chapter's file in the handbook's folder
    QString purpose;

    // "vexlab", "Tarvik", "puzzle", "Lensor" or "Mendrel".
    static ProgramHelp of(const QString& program);

    // The handbook's folder beside the program's bin/ folder, in a build
    // folder as in an installed system.
    static QString handbookFolder();
    QUrl chapterUrl() const;
};
