#pragma once

#include <QMainWindow>

class frmTool3 : public QMainWindow {
    Q_OBJECT

public:
    explicit frmTool3(QWidget* parent = nullptr);
};
