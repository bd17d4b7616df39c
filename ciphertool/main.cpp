#include "frmTarvik.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    frmTarvik window;
    window.showMaximized();
    return app.exec();
}
