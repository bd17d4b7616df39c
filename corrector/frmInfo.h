#pragma once

#include <QWidget>

// The corrector's information window: how the program is used.
class frmInfo : public QWidget {
    Q_OBJECT

public:
    static const QString& infoText();

    explicit frmInfo(QWidget* parent = nullptr);
};
