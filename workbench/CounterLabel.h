// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>

// The label of a shift counter, with the marks the analysis and the locks
// give it: an unsure position's background, a locked one's border and bold
// number. A label laid out wider than its slot (the last counter of a row
// runs on under the slots that have none) keeps its number and its marks
// under its own slot.
class CounterLabel : public QLabel {
    Q_OBJECT

public:
    explicit CounterLabel(QWidget* parent = nullptr);

    // The label's place, and the width of its own part from its left edge.
    void place(const QRect& geometry, int ownWidth);
    // The font of the row; a locked counter shows it bold.
    void setRowFont(const QFont& font);
    void setMarks(bool unsure, bool locked);
    bool unsureMark() const { return m_unsure; }
    bool lockMark() const { return m_locked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFont();

    QFont m_rowFont;
    int m_ownWidth = 0;
    bool m_unsure = false;
    bool m_locked = false;
};
