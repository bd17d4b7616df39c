// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmInfo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// In pixels; the label keeps this width whatever the size of the dialog.
constexpr int kTextWidth = 460;
}

const QString& frmInfo::infoText()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static const QString text = QStringLiteral(
        "This Program is for converting printout text of ciphers into files that can be loaded into  the Vexlore "
        "programs. This program lets you add characters that are on the printout of your cipher but are not on the "
        "computer keyboard. Useage is simple, just type in characters of your cipher until you get to a character "
        "that is not on the keyboard. then type in a character you think might be near the character you need "
        "select plus or minus until you find the same character that is on your cipher printout. Once message is "
        "typed in save it for loading into a Vexlore program.The correct order of the Ascii characters is displayed "
        "at top of screen for finding where that character is near.");
    return text;
}

frmInfo::frmInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Program Information"));

    // Made without a parent: adding it to the layout installed on this dialog hands it to the
    // dialog, which deletes it.
    auto* label = new QLabel(infoText());
    label->setObjectName(QStringLiteral("lblInfo"));
    label->setWordWrap(true);
    // With wrapping on, the fixed width decides where the lines break, and so how tall the label
    // must be.
    label->setFixedWidth(kTextWidth);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    // Takes up spare height, so the text stays at the top when the dialog is made taller.
    layout->addStretch(1);
}
