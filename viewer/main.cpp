// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredIconStyle.h"
#include "QtDialogs.h"
#include "frmLensor.h"

#include <QApplication>

// Sets up the application and its style before the window, then runs the event loop; dialogs is
// declared first so that it outlives the window.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.Lensor"));
    QtDialogs dialogs;
    frmLensor window(dialogs);
    window.showMaximized();
    return app.exec();
}
