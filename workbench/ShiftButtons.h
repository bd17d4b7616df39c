// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

class QPushButton;

// One panel of shift buttons: the minus and plus button of each key position
// whose column pair lies in [firstPair, lastPair], positions counting down
// each pair. A click reports the position and the direction, +1 or -1.
class ShiftButtons : public QWidget {
    Q_OBJECT

public:
    ShiftButtons(int firstPair, int lastPair, QWidget* parent = nullptr);

    // Row by row, minus before plus: the order Tab takes through the panel.
    QList<QWidget*> tabOrder() const;

signals:
    void shiftClicked(int position, int direction);

private:
    struct Pair {
        int position;
        QPushButton* minus;
        QPushButton* plus;
    };

    void addPair(int position, int column);

    QList<Pair> m_pairs;
};
