#include "QtDialogs.h"
#include "frmLensor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.Lensor"));
    QtDialogs dialogs;
    frmLensor window(dialogs);
    window.showMaximized();
    return app.exec();
}
