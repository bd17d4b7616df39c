// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtPlugin>
#include <memory>

class LinePrinter;

// What the printing library gives: printers on the system's default printer.
class PrinterFactory {
public:
    virtual ~PrinterFactory() = default;

    virtual std::unique_ptr<LinePrinter> createPrinter() = 0;
};

#define PrinterFactory_iid "org.vexlore.PrinterFactory/1"
Q_DECLARE_INTERFACE(PrinterFactory, PrinterFactory_iid)
