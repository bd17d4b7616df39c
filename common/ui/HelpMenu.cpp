// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpMenu.h"

#include "DialogEntry.h"
#include "Dialogs.h"
#include "WindowMenu.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

// Fills the window's Help menu and answers its three entries. The handbook entry runs at once when
// triggered, while the two About entries go through connectDialogEntry, because their message
// boxes block until closed. The program's name is looked up once, and the entry found supplies the
// caption, the chapter and the purpose used later. The window is the parent, so this object and
// its connections last as long as the window does.
HelpMenu::HelpMenu(QMainWindow* window, Dialogs& dialogs, const QString& program)
    : QObject(window), m_window(window), m_dialogs(dialogs), m_program(ProgramHelp::of(program))
{
    QMenu* menu = windowMenu(window, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    QAction* handbook = menu->addAction(QStringLiteral("&Handbook"));
    handbook->setObjectName(QStringLiteral("mnuHandbook"));
    handbook->setShortcut(QKeySequence::HelpContents);
    handbook->setStatusTip(QStringLiteral("Opens the handbook at the chapter on this program."));
    menu->addSeparator();
    QAction* about = menu->addAction(QStringLiteral("&About %1").arg(m_program.name));
    about->setObjectName(QStringLiteral("mnuAboutProgram"));
    about->setStatusTip(QStringLiteral("Shows this program's version, licence and purpose."));
    QAction* aboutQt = menu->addAction(QStringLiteral("About &Qt"));
    aboutQt->setObjectName(QStringLiteral("mnuAboutQt"));
    aboutQt->setStatusTip(QStringLiteral("Shows the version of Qt, the toolkit the program is built with."));

    connect(handbook, &QAction::triggered, this, &HelpMenu::openHandbook);
    connectDialogEntry(about, this, [this] { showAbout(); });
    connectDialogEntry(aboutQt, this, [this] { QMessageBox::aboutQt(m_window); });
}

void HelpMenu::openHandbook()
{
    const QUrl chapter = m_program.chapterUrl();
    // Checked first, because openUrl only tells whether the address was handed to a viewer, not
    // whether the viewer found the file.
    if (!QFileInfo::exists(chapter.toLocalFile())) {
        m_dialogs.showError(
            QStringLiteral("The handbook is not installed: there is no file %1.").arg(chapter.toLocalFile()));
        return;
    }
    // False here means that no viewer took the address, so the message gives the path for the user
    // to open by hand.
    if (!QDesktopServices::openUrl(chapter)) {
        m_dialogs.showError(QStringLiteral("No program to show web pages was found. The handbook is the file %1.")
                                .arg(chapter.toLocalFile()));
    }
}

void HelpMenu::showAbout()
{
    // The box shows this as rich text, so the purpose is escaped to keep its characters from being
    // read as tags. One arg call with three values fills all the places in a single pass, so a
    // percent sign inside a value is not taken for a place.
    const QString text =
        QStringLiteral("<h3>%1</h3><p>Vexlore suite, version %2</p><p>%3</p><p>Free software under the GNU "
                       "General Public License, version 3 or later: you may share and change it under its terms. "
                       "It comes with no warranty.</p>")
            .arg(m_program.name, QStringLiteral(VEX_VERSION), m_program.purpose.toHtmlEscaped());
    QMessageBox::about(m_window, QStringLiteral("About %1").arg(m_program.name), text);
}
