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
