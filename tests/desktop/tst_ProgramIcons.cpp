// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowHarness.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Each program's windows carry the program's own icon, the picture of its
// menu entry, not the window manager's generic one.
class ProgramIconsTest : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheProgramsIcon_data();
    void windowShowsTheProgramsIcon();
    void informationWindowShowsItToo_data();
    void informationWindowShowsItToo();
};

namespace {

// The background of the menu entry's picture: the fill of its first shape.
QColor menuIconBackground(const QString& program)
{
    QFile svg(QStringLiteral(VEX_ICON_DIR "/org.vexlore.%1.svg").arg(program));
    if (!svg.open(QIODevice::ReadOnly))
        return QColor();
    const auto fill = QRegularExpression(QStringLiteral("fill=\"(#[0-9a-fA-F]{6})\"")).match(QString::fromUtf8(svg.readAll()));
    return fill.hasMatch() ? QColor(fill.captured(1)) : QColor();
}

bool nearlyEqual(const QColor& a, const QColor& b)
{
    constexpr int kScaling = 16;  // a small picture blends the edge of a shape in
    return qAbs(a.red() - b.red()) <= kScaling && qAbs(a.green() - b.green()) <= kScaling
           && qAbs(a.blue() - b.blue()) <= kScaling;
}

}

void ProgramIconsTest::windowShowsTheProgramsIcon_data()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : WindowHarness::programs())
        QTest::newRow(qPrintable(program)) << program;
}

void ProgramIconsTest::windowShowsTheProgramsIcon()
{
    QFETCH(QString, program);
    const QColor background = menuIconBackground(program);
    QVERIFY(background.isValid());
    WindowHarness harness(program);

    const QIcon icon = harness.window().windowIcon();
    QVERIFY(!icon.isNull());
    // The icon's top edge, between its rounded corners, is all background;
    // each program's background is a colour of its own.
    for (const int size : {16, 48, 128}) {
        const QImage image = icon.pixmap(size).toImage();
        QVERIFY2(image.width() >= size / 2, qPrintable(QString::number(image.width())));
        const QColor top = image.pixelColor(image.width() / 2, image.height() / 10);
        QVERIFY2(nearlyEqual(top, background), qPrintable(top.name() + QStringLiteral(" at size %1").arg(size)));
    }
}

void ProgramIconsTest::informationWindowShowsItToo_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("puzzle") << "puzzle";
    QTest::newRow("Mendrel") << "Mendrel";
}

void ProgramIconsTest::informationWindowShowsItToo()
{
    QFETCH(QString, program);
    WindowHarness harness(program);
    auto* info = harness.control<QAction>(QStringLiteral("mnuAboutinfo"));
    info->trigger();
    auto* information = harness.window().findChild<QDialog*>();
    QVERIFY(information);
    QTRY_VERIFY(information->isVisible());
    QCOMPARE(information->windowIcon().cacheKey(), harness.window().windowIcon().cacheKey());
}

QTEST_MAIN(ProgramIconsTest)
#include "tst_ProgramIcons.moc"
