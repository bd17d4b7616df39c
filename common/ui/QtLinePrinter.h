// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ListingPages.h"

// Prints a listing on the default printer.
class QtLinePrinter : public ListingPages {
public:
    QString unavailableReason() const override;
    void endDocument() override;
};
