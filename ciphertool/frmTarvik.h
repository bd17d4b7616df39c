#pragma once

#include <QMainWindow>

class frmTarvik : public QMainWindow {
    Q_OBJECT

public:
    explicit frmTarvik(QWidget* parent = nullptr);
};
