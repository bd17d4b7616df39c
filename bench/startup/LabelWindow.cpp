// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmark's yardstick: a main window with one label, so the
// first text drawn (which loads the font database) is paid as every real
// program pays it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Label"));
    window.setCentralWidget(new QLabel(QStringLiteral("Text")));
    window.showMaximized();
    return app.exec();
}
