#include "frmTarvik.h"

frmTarvik::frmTarvik(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTarvik"));
    setWindowTitle(QStringLiteral("Tarvik  V5.0"));
}
