#pragma once

#include <QMainWindow>

class frmLensor : public QMainWindow {
    Q_OBJECT

public:
    explicit frmLensor(QWidget* parent = nullptr);
};
