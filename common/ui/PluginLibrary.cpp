// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PluginLibrary.h"

#include <QCoreApplication>
#include <QDir>

PluginLibrary::PluginLibrary(const QString& name)
    : m_path(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/vexlore/lib%1.so").arg(name)))
    , m_loader(m_path)
{
}

QObject* PluginLibrary::root()
{
    return m_loader.instance();
}

QString PluginLibrary::errorString() const
{
    return QStringLiteral("The library %1 cannot be opened: %2").arg(m_path, m_loader.errorString());
}
