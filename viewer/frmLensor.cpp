#include "frmLensor.h"

frmLensor::frmLensor(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmLensor"));
    setWindowTitle(QStringLiteral("Lensor V3.0"));
}
