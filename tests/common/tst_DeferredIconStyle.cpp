// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredIconStyle.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

// Checks that the style under test hands out the same pictures as the base style it wraps,
// comparing icons by their drawn pixels. The set-up installs one style for the whole application
// before the tests run; one test then reads an icon through a real menu bar, the other asks the
// style directly.
class DeferredIconStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void overflowButtonShowsTheStylesIcon();
    void iconsDrawAsTheStylesOwn_data();
    void iconsDrawAsTheStylesOwn();

private:
    // Owned by QApplication once setStyle has taken it, so it must not be deleted here.
    DeferredIconStyle* m_style = nullptr;
};

namespace {

// QIcon has no comparison of its own, so both sides are drawn at one size and compared as images.
QImage drawn(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

}

void DeferredIconStyleTest::initTestCase()
{
    m_style = new DeferredIconStyle;
    QApplication::setStyle(m_style);
}

// A menu bar too narrow for its menus shows its overflow button, whose icon
// is read only then; it must be the icon the style itself would give.
void DeferredIconStyleTest::overflowButtonShowsTheStylesIcon()
{
    QMainWindow window;
    for (const char* title : {"File", "Edit", "Analysis", "Window", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    // Too narrow for five titles, which forces the overflow button to appear.
    window.resize(90, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The name Qt itself gives the button; it is the only handle on it from outside.
    auto* overflow = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow != nullptr);
    QTRY_VERIFY(overflow->isVisible());
    const QImage expected = drawn(m_style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    // Two null images would compare equal, so an empty expectation must fail first.
    QVERIFY(!expected.isNull());
    QCOMPARE(drawn(overflow->icon()), expected);
    QCOMPARE(overflow->icon().actualSize(QSize(16, 16)), expected.size());
}

void DeferredIconStyleTest::iconsDrawAsTheStylesOwn_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("vertical overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("message box warning") << int(QStyle::SP_MessageBoxWarning);
    QTest::newRow("file dialog back") << int(QStyle::SP_FileDialogBack);
}

void DeferredIconStyleTest::iconsDrawAsTheStylesOwn()
{
    QFETCH(int, icon);
    const auto standard = QStyle::StandardPixmap(icon);
    QCOMPARE(drawn(m_style->standardIcon(standard)), drawn(m_style->baseStyle()->standardIcon(standard)));
}

QTEST_MAIN(DeferredIconStyleTest)
#include "tst_DeferredIconStyle.moc"
