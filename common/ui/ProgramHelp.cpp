// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramHelp.h"

#include <QCoreApplication>
#include <QDir>

// Finds a program's handbook chapter and purpose by its name, and builds the chapter's address
// from the folder the program runs in. The table is made on the first call and callers get a copy
// of the entry. Names must match exactly, including capitals.
ProgramHelp ProgramHelp::of(const QString& program)
{
    static const ProgramHelp programs[] = {
        {QStringLiteral("vexlab"), QStringLiteral("workbench.html"),
         QStringLiteral("The workbench breaks texts enciphered with a digit key by shifting the characters of each "
                        "key position.")},
        {QStringLiteral("Tarvik"), QStringLiteral("cipher-tool.html"),
         QStringLiteral("The cipher tool enciphers and deciphers texts with a digit key.")},
        {QStringLiteral("puzzle"), QStringLiteral("puzzle-maker.html"),
         QStringLiteral("The puzzle maker enciphers a text with a random 16-digit key for others to crack.")},
        {QStringLiteral("Lensor"), QStringLiteral("viewer.html"),
         QStringLiteral("The viewer shows the character codes of a text and lowers them by the amount their mean "
                        "exceeds 98.")},
        {QStringLiteral("Mendrel"), QStringLiteral("corrector.html"),
         QStringLiteral("The corrector helps type a printed ciphertext into a file, including characters that are "
                        "not on the keyboard.")},
    };
    for (const ProgramHelp& help : programs) {
        if (help.name == program)
            return help;
    }
    // Ends the program, as an unlisted name is a mistake in the calling code; a new program needs
    // its entry in the table.
    qFatal("There is no program named %s", qPrintable(program));
}

QString ProgramHelp::handbookFolder()
{
    // A program in /usr/bin gives /usr/share/doc/vexlore/handbook. The folder is not checked here.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/vexlore/handbook"));
}

QUrl ProgramHelp::chapterUrl() const
{
    return QUrl::fromLocalFile(handbookFolder() + u'/' + chapter);
}
