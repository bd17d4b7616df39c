// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PluginLibrary.h"

#include <QCoreApplication>
#include <QDir>

// Works out the library's path from the program's folder, so a program in /usr/bin looks in
// /usr/lib/vexlore, and opens it on request.
PluginLibrary::PluginLibrary(const QString& name)
    : m_path(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/vexlore/lib%1.so").arg(name)))
{
}

QObject* PluginLibrary::root()
{
    if (!m_loader)
        m_loader = std::make_unique<QPluginLoader>(m_path);
    return m_loader->instance();
}

QString PluginLibrary::errorString() const
{
    // Without a loader nothing has been tried, so there is no system message to pass on.
    const QString reason = m_loader ? m_loader->errorString() : QStringLiteral("it was not asked for yet");
    return QStringLiteral("The library %1 cannot be opened: %2").arg(m_path, reason);
}
