#include "QtDialogs.h"
#include "QtLinePrinter.h"
#include "frmVexlore.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlore.vexlab"));
    QtDialogs dialogs;
    QtLinePrinter printer;
    frmVexlore window(dialogs, printer);
    window.showMaximized();
    return app.exec();
}
