// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"
#include "frmTool3.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.Mendrel"));
    QtDialogs dialogs;
    frmTool3 window(dialogs);
    window.showMaximized();
    return app.exec();
}
