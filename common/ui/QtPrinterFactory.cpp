// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPrinterFactory.h"

#include "QtLinePrinter.h"

std::unique_ptr<LinePrinter> QtPrinterFactory::createPrinter()
{
    return std::make_unique<QtLinePrinter>();
}
