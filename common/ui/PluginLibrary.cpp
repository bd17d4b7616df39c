#include "PluginLibrary.h"

#include <QCoreApplication>
#include <QDir>

PluginLibrary::PluginLibrary(const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/vexlore");
    m_loader.setFileName(QDir::cleanPath(folder + QStringLiteral("/lib%1.so").arg(name)));
}

QObject* PluginLibrary::root()
{
    return m_loader.instance();
}

QString PluginLibrary::errorString() const
{
    return QStringLiteral("The library %1 cannot be opened: %2").arg(m_loader.fileName(), m_loader.errorString());
}
