#include "QtDialogs.h"
#include "RandomSource.h"
#include "frmPuzzle.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    SystemRandomSource random;
    frmPuzzle window(random, dialogs);
    window.showMaximized();
    return app.exec();
}
