#include "frmTool3.h"

frmTool3::frmTool3(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTool3"));
    setWindowTitle(QStringLiteral("Cipher Mendrel"));
}
