// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileDialogSetup.h"

#include <functional>

class Dialogs;
class LinePrinter;

// The commands of a program that prints a listing: Print on the printer,
// Print Preview, and Export PDF of the same pages. A failure is shown once
// and changes nothing in the program.
class ListingCommands {
public:
    // Sends the program's listing to a printer and ends its document.
    using Listing = std::function<void(LinePrinter&)>;

    ListingCommands(Dialogs& dialogs, LinePrinter& printer, Listing listing, const QString& pdfName);

    // Without a printer, Print says so and offers Export PDF instead.
    void print();
    void preview();
    void exportPdf();

    // The save dialog of Export PDF.
    FileDialogSetup pdfSetup() const;

private:
    bool canWriteElsewhere();

    Dialogs& m_dialogs;
    LinePrinter& m_printer;
    Listing m_listing;
    QString m_pdfName;
};
