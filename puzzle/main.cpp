// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredIconStyle.h"
#include "QtDialogs.h"
#include "RandomSource.h"
#include "frmPuzzle.h"

#include <QApplication>

// Starts the puzzle maker and runs its event loop. The random source and the dialogs are declared
// before the window, since the puzzle keeps a reference to the source.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.puzzle"));
    QtDialogs dialogs;
    SystemRandomSource random;
    frmPuzzle window(random, dialogs);
    window.showMaximized();
    return app.exec();
}
