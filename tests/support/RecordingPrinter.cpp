// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingPrinter.h"

void RecordingPrinter::printLine(const QByteArray& line)
{
    pages.last().append(line);
}

void RecordingPrinter::newPage()
{
    pages.append(QList<QByteArray>());
}

void RecordingPrinter::endDocument()
{
    ++documentsEnded;
}
