// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"
#include "QtLinePrinter.h"
#include "frmTarvik.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.Tarvik"));
    QtDialogs dialogs;
    QtLinePrinter printer;
    frmTarvik window(dialogs, printer);
    window.showMaximized();
    return app.exec();
}
