// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShiftButtons.h"

#include "ControlNames.h"
#include "DigitKey.h"
#include "NamedButton.h"

#include <QGridLayout>
#include <QPushButton>
#include <algorithm>

// Builds the buttons that move key positions by one code step and lays them out in a grid. The
// constructor walks the key positions in ascending order and hands those whose column pair falls
// in the panel's range to addPair(), which records each pair for tabOrder(). Nothing is shifted
// here: a click only emits shiftClicked() with the position and a direction, and its receiver does
// the work.
ShiftButtons::ShiftButtons(int firstPair, int lastPair, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    for (int position = 1; position <= DigitKey::kLongestPeriod; ++position) {
        const int pair = ControlNames::buttonColumnPair(position);
        // Columns count from the panel's own first pair: with firstPair 2, pair 3 gets grid
        // columns 2 and 3.
        if (pair >= firstPair && pair <= lastPair)
            addPair(position, 2 * (pair - firstPair));
    }
    // The row past the last used one takes the spare height, so the buttons stay packed at the
    // top.
    grid->setRowStretch(grid->rowCount(), 1);
}

void ShiftButtons::addPair(int position, int column)
{
    QPushButton* minus
        = createNamedButton(ControlNames::minusButtonName(position), ControlNames::minusCaption(position), this);
    QPushButton* plus = createNamedButton(ControlNames::plusButtonName(position), ControlNames::plusCaption(position), this);
    minus->setToolTip(QStringLiteral("Lowers the slots of key position %1 by one code step.").arg(position));
    plus->setToolTip(QStringLiteral("Raises the slots of key position %1 by one code step.").arg(position));
    // The cast relies on the constructor having installed the grid before its first call.
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(minus, ControlNames::buttonRow(position), column);
    grid->addWidget(plus, ControlNames::buttonRow(position), column + 1);
    connect(minus, &QPushButton::clicked, this, [this, position] { emit shiftClicked(position, -1); });
    connect(plus, &QPushButton::clicked, this, [this, position] { emit shiftClicked(position, +1); });
    m_pairs.append({position, minus, plus});
}

QList<QWidget*> ShiftButtons::tabOrder() const
{
    QList<Pair> byRow = m_pairs;
    // A stable sort keeps the pairs of one row in ascending position.
    std::stable_sort(byRow.begin(), byRow.end(), [](const Pair& a, const Pair& b) {
        return ControlNames::buttonRow(a.position) < ControlNames::buttonRow(b.position);
    });
    QList<QWidget*> buttons;
    for (const Pair& pair : byRow)
        buttons << pair.minus << pair.plus;
    return buttons;
}
