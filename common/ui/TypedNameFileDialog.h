// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDialog>

class QPushButton;

// The file dialog, with what a typed name means in it. In the open dialog a
// typed name that names an existing file opens it, inside the current filter
// or not, and the default extension completes a name only where that finds a
// file: on a case-sensitive file system, "p300" with the extension "Txt"
// opens "p300.txt". The save dialog completes a name as Qt does.
class TypedNameFileDialog : public QFileDialog {
public:
    TypedNameFileDialog(QWidget* parent, const QString& title, AcceptMode mode);

    // The file the open dialog was accepted with, or else the dialog's
    // selection.
    QString chosenFile() const;

    // The existing file that a typed path means, given the default
    // extension: the path itself, the path with the extension, or the one
    // whose extension differs from it only in case. Empty when none exists.
    static QString fileMeant(const QString& typedPath, const QString& suffix);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString typedFileMeant();
    void enableOpenForTypedFile();

    QPushButton* m_open = nullptr;
    QString m_chosen;
};
