// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredIconStyle.h"
#include "QtDialogs.h"
#include "frmTool3.h"

#include <QApplication>

// Starts the corrector and runs its event loop. The dialogs are declared before the window that
// receives them by reference, so they outlive it.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.Mendrel"));
    QtDialogs dialogs;
    frmTool3 window(dialogs);
    window.showMaximized();
    return app.exec();
}
