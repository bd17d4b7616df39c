#include "ScrollingPage.h"

#include <QApplication>
#include <QMainWindow>
#include <QScrollArea>

QScrollArea* setScrollingCentralWidget(QMainWindow* window, QWidget* content)
{
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("scrollPage"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The controls inside take the focus, never the area itself.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    window->setCentralWidget(area);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area, content](QWidget*, QWidget* now) {
        if (now && content->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    return area;
}
