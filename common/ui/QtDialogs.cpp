// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"

#include "TypedNameFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>

namespace {

// The active window, or else the program's main window: just after one
// dialog closes, none is active yet, and a dialog that follows at once must
// still belong to the program's window and carry its title.
QWidget* owner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

QString ownerTitle()
{
    QWidget* window = owner();
    return window ? window->windowTitle() : QApplication::applicationDisplayName();
}

// A short message makes a narrow box, and the window manager cuts a title
// that does not fit its frame ("Lens…V3.0"). The box is kept wide enough
// for its title beside the frame's icon and buttons.
QMessageBox::StandardButton askInBox(QMessageBox::Icon icon, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, ownerTitle(), text, buttons, owner());
    box.setDefaultButton(defaultButton);
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    constexpr int kFrameControls = 10;  // icon, buttons and spacing, in lines of the title's font
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = title.horizontalAdvance(box.windowTitle()) + kFrameControls * title.height();
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
    return QMessageBox::StandardButton(box.exec());
}

std::optional<QString> runFileDialog(const FileDialogSetup& setup, QFileDialog::AcceptMode mode)
{
    TypedNameFileDialog dialog(owner(), setup.title, mode);
    // The filters' own descriptions already name their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(setup.nameFilters());
    dialog.setDefaultSuffix(setup.defaultSuffix());
    if (!setup.initialFileName().isEmpty())
        dialog.selectFile(setup.initialFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return std::nullopt;
    return dialog.chosenFile();
}

}

std::optional<QString> QtDialogs::openFile(const FileDialogSetup& setup)
{
    return runFileDialog(setup, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogSetup& setup)
{
    return runFileDialog(setup, QFileDialog::AcceptSave);
}

std::optional<QString> QtDialogs::prompt(const QString& message)
{
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(owner(), ownerTitle(), message, QLineEdit::Normal, QString(), &accepted);
    if (!accepted)
        return std::nullopt;
    return answer;
}

void QtDialogs::showMessage(const QString& text)
{
    askInBox(QMessageBox::Information, text, QMessageBox::Ok);
}

void QtDialogs::showError(const QString& text)
{
    askInBox(QMessageBox::Warning, text, QMessageBox::Ok);
}

bool QtDialogs::confirm(const QString& question)
{
    return askInBox(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}
