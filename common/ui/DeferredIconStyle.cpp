// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// Stands for one of the style's standard icons and reads it from the style
// when it is first drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    // Only notes what to ask for. The style is not called here, which keeps making the icon cheap.
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap icon, const QWidget* widget)
        : m_style(style)
        , m_icon(icon)
        , m_widget(widget)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }

    // A copy made before the first drawing reads the icon for itself; one made later shares the
    // icon already read.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("deferred"); }

private:
    const QIcon& loaded()
    {
        // Every drawing or measuring call comes through here, so the first one pays for the
        // reading. If the style has been destroyed by then, the icon stays null and nothing is
        // drawn.
        if (m_loaded.isNull() && m_style)
            m_loaded = m_style->standardIcon(m_icon, nullptr, m_widget);
        return m_loaded;
    }

    // Becomes null when the style is destroyed, since an icon can outlive it.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_icon;
    QPointer<const QWidget> m_widget;
    QIcon m_loaded;
};

}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The engine keeps no option, so a request that carries one is answered at once. The engine is
    // given the base style: asking this one again would return another deferred icon, without end.
    if (option == nullptr && (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton))
        return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}
