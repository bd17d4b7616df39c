// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"
#include "QtLinePrinter.h"
#include "frmVexlore.h"

#include <QApplication>

// Wires dialogs and a printer into one main window and runs the Qt event loop.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.vexlab"));
    // Declared before the window, so both are destroyed after it.
    QtDialogs dialogs;
    QtLinePrinter printer;
    frmVexlore window(dialogs, printer);
    window.showMaximized();
    return app.exec();
}
