// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPluginLoader>
#include <QString>

#include <memory>

// One of the suite's own libraries, opened when first asked for, so that a
// program that never needs it never loads it, nor what it links (Qt Charts
// and OpenGL for the charts). It lies in lib/vexlore/ beside the program's
// bin/ folder, in a build folder as in an installed system.
class PluginLibrary {
public:
    explicit PluginLibrary(const QString& name);

    // The library's interface; nullptr when the library cannot be opened.
    template <typename Interface>
    Interface* instance()
    {
        return qobject_cast<Interface*>(root());
    }
    // Why instance() gave nothing, in a sentence for the user.
    QString errorString() const;

private:
    QObject* root();

    // The loader forgets a name that names no file, so the path is kept here
    // for the message.
    QString m_path;
    // Made on first use: a loader reads its library's file as soon as it is
    // given the name, which start-up need not pay for.
    std::unique_ptr<QPluginLoader> m_loader;
};
