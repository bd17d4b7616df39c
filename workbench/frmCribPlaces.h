// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CribPlace.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The window of Place Known Text: the best places of the known text in the
// message (position, key period, key, and the message around it deciphered
// with that key), and Use This Place, which hands the chosen place back to
// the workbench. A dialog that stays open beside the workbench, in front of
// it, as the ranking of key periods does; Escape closes it.
class frmCribPlaces : public QDialog {
    Q_OBJECT

public:
    struct Row {
        CribPlace place;
        QByteArray textAround;
    };

    explicit frmCribPlaces(QWidget* parent = nullptr);

    void showPlaces(const QString& summary, const QList<Row>& rows);
    // The index of the place selected in the list; -1 when none is.
    int selectedIndex() const;
    void selectIndex(int index);
    // Places the window between two areas of the screen, as the ranking of
    // key periods is placed.
    void placeBetween(const QRect& above, const QRect& below);

signals:
    void placeChosen(const CribPlace& place);

private:
    void createControls();
    void createLayout();
    void connectControls();
    void usePlace();

    QList<Row> m_rows;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_places = nullptr;
    QPushButton* m_use = nullptr;
};
