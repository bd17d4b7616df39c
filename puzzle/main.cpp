#include "frmPuzzle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    frmPuzzle window;
    window.showMaximized();
    return app.exec();
}
