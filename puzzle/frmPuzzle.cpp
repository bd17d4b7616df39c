#include "frmPuzzle.h"

frmPuzzle::frmPuzzle(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmPuzzle"));
    setWindowTitle(QStringLiteral("128 Bit Cipher Puzzle Maker"));
}
