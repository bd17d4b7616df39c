// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

class Dialogs;
class QAction;
class QMainWindow;

// The File menu of a program that loads and saves: Import Text... reads a
// plain text file into the program as Load would read a record, Export
// Text... writes the program's text as a plain text file. A failure or a
// character without a code is shown once and changes nothing.
class TextFileMenu : public QObject {
    Q_OBJECT

public:
    using TextSource = std::function<QByteArray()>;
    using TextSink = std::function<void(const QByteArray&)>;

    // The menu goes first in the window's menu bar; Alt+F opens it.
    TextFileMenu(QMainWindow* window, Dialogs& dialogs, TextSource currentText, TextSink importedText);

    QAction* importAction() const { return m_import; }
    QAction* exportAction() const { return m_export; }

private:
    void importText();
    void exportText();

    Dialogs& m_dialogs;
    TextSource m_currentText;
    TextSink m_importedText;
    QAction* m_import = nullptr;
    QAction* m_export = nullptr;
};
