#pragma once

#include <QWidget>

// The small information window of the puzzle maker, shown beside it without
// blocking it.
class frmPuzinfo : public QWidget {
    Q_OBJECT

public:
    explicit frmPuzinfo(QWidget* parent = nullptr);
};
