#include "frmTool3.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    frmTool3 window;
    window.showMaximized();
    return app.exec();
}
