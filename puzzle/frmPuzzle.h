#pragma once

#include <QMainWindow>

class frmPuzzle : public QMainWindow {
    Q_OBJECT

public:
    explicit frmPuzzle(QWidget* parent = nullptr);
};
