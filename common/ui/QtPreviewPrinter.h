// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ListingPages.h"

// Shows a listing in a print preview window over the active window, as the
// default printer would print it; the window prints it from there too. The
// window keeps its own copy of the pages and closes itself.
class QtPreviewPrinter : public ListingPages {
public:
    void endDocument() override;
};
