// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PrinterFactory.h"

#include <QObject>

// A Qt plugin whose object hands out a new default-printer object on each call, owned by the
// caller.
class QtPrinterFactory : public QObject, public PrinterFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrinterFactory_iid)
    Q_INTERFACES(PrinterFactory)

public:
    std::unique_ptr<LinePrinter> createPrinter() override;
};
