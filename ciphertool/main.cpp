// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredIconStyle.h"
#include "LoadedLinePrinter.h"
#include "QtDialogs.h"
#include "frmTarvik.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.Tarvik"));
    QtDialogs dialogs;
    LoadedLinePrinter printer;
    frmTarvik window(dialogs, printer);
    window.showMaximized();
    return app.exec();
}
