// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileCommands.h"
#include "StatusNote.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class ByteTextEdit;
class QDialog;
class QPushButton;

// The window of a program that holds one text in one box: the cipher tool,
// the puzzle maker, the viewer and the corrector. It makes the text box, the
// File menu with Import Text and Export Text, the Load and Save commands
// with their dialogs, the status-bar notes and the information window; a
// program's window adds its own controls and commands and shows its model.
class TextWindow : public QMainWindow {
    Q_OBJECT

public:
    // How a program's Load and Save dialogs are set up.
    struct FileDialogs {
        FileDialogSetup load;
        FileDialogSetup save;
    };

    // The open dialog of the programs that read a cipher file.
    static FileDialogSetup cipherFileOpen();
    // The save dialog: every file, and the program's own initial name.
    static FileDialogSetup fileSave(const QString& initialName, const QString& extension = QStringLiteral("txt"));

    // The program's name, as its icon and its menu entry name it ("Tarvik").
    const QString& programName() const { return m_programName; }

protected:
    TextWindow(const QString& programName, Dialogs& dialogs, FileDialogs fileDialogs, QWidget* parent);

    Dialogs& dialogs() const { return m_dialogs; }
    ByteTextEdit* textBox() const { return m_text; }

    // Load and Save on these buttons and on Ctrl+O and Ctrl+S.
    void connectFileButtons(QPushButton* load, QPushButton* save);
    // The menu "About" with its entry "Info", which shows one information
    // window, made on first choice by `makeWindow` and shown again after that.
    void createAboutMenu(std::function<QDialog*()> makeWindow);
    // The Help menu with the handbook and the About windows; made after the
    // window's other menus, so that it stands last.
    void createHelpMenu();
    void showInformation();
    // Why a command changed nothing, in the status bar.
    void noteRefusal(const QString& note);

    // Asks for a file with the load dialog and reads one record from it; a
    // note about what the file seems to be goes to the status bar.
    template <typename Record>
    std::optional<Record> askForRecord(RecordFile::Loaded<Record> (*load)(const QString&))
    {
        return askAndLoad(m_dialogs, m_fileDialogs.load, load, statusNotesOf(this));
    }
    template <typename Record>
    void askAndSaveRecord(const Record& record)
    {
        askAndSave(m_dialogs, m_fileDialogs.save, record);
    }

    virtual void loadFile() = 0;
    virtual void saveFile() = 0;
    // The text Export Text writes.
    virtual QByteArray currentText() const = 0;
    // Import Text brings a plain text in as Load would read a record holding it.
    virtual void showImportedText(const QByteArray& text) = 0;

private:
    void createTextBox();

    QString m_programName;
    Dialogs& m_dialogs;
    FileDialogs m_fileDialogs;
    ByteTextEdit* m_text = nullptr;
    std::function<QDialog*()> m_makeInformation;
    QDialog* m_information = nullptr;
};
