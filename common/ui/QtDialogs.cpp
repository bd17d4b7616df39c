// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QWidget* owner()
{
    return QApplication::activeWindow();
}

QString ownerTitle()
{
    QWidget* window = owner();
    return window ? window->windowTitle() : QApplication::applicationDisplayName();
}

std::optional<QString> runFileDialog(const FileDialogSetup& setup, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner(), setup.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(setup.nameFilters());
    dialog.setDefaultSuffix(setup.defaultSuffix());
    if (!setup.initialFileName().isEmpty())
        dialog.selectFile(setup.initialFileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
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
