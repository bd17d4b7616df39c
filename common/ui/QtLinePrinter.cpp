// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtLinePrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

// Prints the gathered pages on the default printer when the document ends, and leaves the outcome
// as a failure text that is empty on success.
QString QtLinePrinter::unavailableReason() const
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return QStringLiteral("No printer is installed, so nothing can be printed.");
    return QString();
}

void QtLinePrinter::endDocument()
{
    QPrinter printer(QPrinterInfo::defaultPrinter());
    // The printer's state is asked only after painting, as an error can arise while the pages go
    // out.
    if (!paint(takePages(), printer))
        setFailure(QStringLiteral("The printer could not start the listing, so nothing was printed."));
    else if (printer.printerState() == QPrinter::Error)
        setFailure(QStringLiteral("The printer reported an error, so the listing may not have printed."));
    else
        setFailure(QString());
}
