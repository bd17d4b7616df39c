// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtDialogs.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// A message box on a desktop carries the program's window title; the window
// manager cuts a title that does not fit the box's frame ("Lens…V3.0").
class MessageBoxTitleTest : public QObject {
    Q_OBJECT

private slots:
    void titleFitsTheFrame_data();
    void titleFitsTheFrame();
};

void MessageBoxTitleTest::titleFitsTheFrame_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("error");
    QTest::newRow("viewer's No Need to Alter") << "Lensor V3.0" << "No Need to Alter!" << false;
    QTest::newRow("long title, short error") << "128 Bit Cipher Puzzle Maker" << "No." << true;
}

void MessageBoxTitleTest::titleFitsTheFrame()
{
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(bool, error);
    QMainWindow window;
    window.setWindowTitle(title);
    window.resize(800, 600);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));

    // The box gets the frame the window's has; the window's is in place
    // once the window is active.
    QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry().height() > window.height(), 30000);
    const int titleBarHeight = window.geometry().top() - window.frameGeometry().top();

    QtDialogs dialogs;
    QMessageBox* shown = nullptr;
    int boxWidth = 0;
    // The box is modal: it is looked at from the event loop it runs.
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        look.stop();
        shown = box;
        boxWidth = box->width();
        if (const QByteArray shot = qgetenv("VEX_SCREENSHOT"); !shot.isEmpty()) {
            const QRect frame = box->frameGeometry();
            box->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                .save(QString::fromLocal8Bit(shot));
        }
        box->accept();
    });
    look.start(20);
    if (error)
        dialogs.showError(message);
    else
        dialogs.showMessage(message);
    QVERIFY(shown);

    // The frame's icon, its three buttons and the room around them take
    // about six times the title bar's height; the rest is the title's, in a
    // bold font no larger than the program's.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(title);
    QVERIFY2(boxWidth >= titleWidth + 6 * titleBarHeight,
             qPrintable(QStringLiteral("box %1, title %2, bar %3").arg(boxWidth).arg(titleWidth).arg(titleBarHeight)));
}

QTEST_MAIN(MessageBoxTitleTest)
#include "tst_MessageBoxTitle.moc"
