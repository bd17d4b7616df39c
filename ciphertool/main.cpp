#include "QtDialogs.h"
#include "QtLinePrinter.h"
#include "frmTarvik.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    QtLinePrinter printer;
    frmTarvik window(dialogs, printer);
    window.showMaximized();
    return app.exec();
}
