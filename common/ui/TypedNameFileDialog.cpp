// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TypedNameFileDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

TypedNameFileDialog::TypedNameFileDialog(QWidget* parent, const QString& title, AcceptMode mode)
    : QFileDialog(parent, title)
{
    // What a typed name means is set up on the dialog's own widgets.
    setOption(DontUseNativeDialog);
    setAcceptMode(mode);
    if (mode != AcceptOpen)
        return;
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    m_open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!m_open || !name)
        return;
    // The dialog disables Open for a name its filter hides, on every change
    // of its own; the button is enabled again after each.
    m_open->installEventFilter(this);
    connect(name, &QLineEdit::textChanged, this, &TypedNameFileDialog::enableOpenForTypedFile);
}

QString TypedNameFileDialog::chosenFile() const
{
    if (!m_chosen.isEmpty())
        return m_chosen;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

QString TypedNameFileDialog::fileMeant(const QString& typedPath, const QString& suffix)
{
    const QFileInfo typed(typedPath);
    if (typed.isFile())
        return typed.absoluteFilePath();
    if (suffix.isEmpty() || typed.fileName().isEmpty() || typed.fileName().contains(u'.'))
        return QString();
    const QFileInfo completed(typedPath + u'.' + suffix);
    if (completed.isFile())
        return completed.absoluteFilePath();
    const QString stem = typed.fileName() + u'.';
    const QDir folder = typed.absoluteDir();
    for (const QString& entry : folder.entryList({stem + u'*'}, QDir::Files | QDir::Hidden, QDir::Name)) {
        if (entry.mid(stem.size()).compare(suffix, Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(entry);
    }
    return QString();
}

// The typed names as the dialog resolves them, but without its default
// extension, which fileMeant tries itself.
QString TypedNameFileDialog::typedFileMeant()
{
    const QString suffix = defaultSuffix();
    setDefaultSuffix(QString());
    const QStringList typed = selectedFiles();
    setDefaultSuffix(suffix);
    return typed.size() == 1 ? fileMeant(typed.constFirst(), suffix) : QString();
}

void TypedNameFileDialog::accept()
{
    if (acceptMode() != AcceptOpen) {
        QFileDialog::accept();
        return;
    }
    if (const QString meant = typedFileMeant(); !meant.isEmpty()) {
        m_chosen = meant;
        QDialog::accept();
        return;
    }
    // No file is meant: the dialog goes on with the name as typed (a
    // folder to open, or a name it says it cannot find), not with the
    // default extension added.
    const QString suffix = defaultSuffix();
    setDefaultSuffix(QString());
    QFileDialog::accept();
    setDefaultSuffix(suffix);
}

bool TypedNameFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_open && event->type() == QEvent::EnabledChange)
        enableOpenForTypedFile();
    return QFileDialog::eventFilter(watched, event);
}

void TypedNameFileDialog::enableOpenForTypedFile()
{
    if (m_open && !m_open->isEnabled() && !typedFileMeant().isEmpty())
        m_open->setEnabled(true);
}
