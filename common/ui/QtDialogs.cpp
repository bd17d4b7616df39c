// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"

#include "TypedNameFileDialog.h"

#include <QApplication>
#include <QFileDialog>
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
    QMessageBox::information(owner(), ownerTitle(), text);
}

void QtDialogs::showError(const QString& text)
{
    QMessageBox::warning(owner(), ownerTitle(), text);
}

bool QtDialogs::confirm(const QString& question)
{
    return QMessageBox::question(owner(), ownerTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
           == QMessageBox::Yes;
}
