// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ListingPages.h"

// Writes a listing to a PDF file, a page of the file for each page of the
// listing, on the paper the default printer would use. The file is saved as
// a record file is: whole or not at all.
class QtPdfPrinter : public ListingPages {
public:
    explicit QtPdfPrinter(const QString& path) : m_path(path) { }

    void endDocument() override;

private:
    QString m_path;
};
