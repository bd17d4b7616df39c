// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmPuzinfo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kInformation = QStringLiteral(
    "This Program Makes Cipher Puzzles For Cracking with The Vexlore Software that are different each time "
    "they are created by using random numbers for the key, and they are always 128 bit in strength.");

constexpr int kWidth = 420;

}

// Builds the window at one fixed size that fits its wrapped text.
frmPuzinfo::frmPuzinfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPuzinfo"));
    setWindowTitle(QStringLiteral("Cipher Puzzle Information"));
    setWindowModality(Qt::NonModal);

    auto* label = new QLabel(kInformation);
    label->setObjectName(QStringLiteral("lblpuzinfo"));
    label->setWordWrap(true);

    // Being installed on this dialog, the layout makes the dialog the owner of the label added
    // below.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(label);
    // The height of wrapped text depends on its width, so the layout is asked for it at 420
    // pixels, margins included. This must come after the label is added.
    setFixedSize(kWidth, layout->totalHeightForWidth(kWidth));
}
