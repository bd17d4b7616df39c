#include "frmLensor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    frmLensor window;
    window.showMaximized();
    return app.exec();
}
