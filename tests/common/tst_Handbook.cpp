// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramHelp.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The handbook as the build folder holds it, where the Help menus open it:
// every chapter a program opens is there, every link between its pages
// leads to a page, and every picture is one the picture script takes.
class HandbookTest : public QObject {
    Q_OBJECT

private slots:
    void everyProgramHasItsChapter_data();
    void everyProgramHasItsChapter();
    void linksAndPicturesResolve();
};

namespace {

const QStringList kPrograms{"vexlab", "Tarvik", "puzzle", "Lensor", "Mendrel"};

QString readPage(const QString& path)
{
    QFile page(path);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

}

void HandbookTest::everyProgramHasItsChapter_data()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : kPrograms)
        QTest::newRow(qPrintable(program)) << program;
}

// The chapter names the program in its heading and shows its window.
void HandbookTest::everyProgramHasItsChapter()
{
    QFETCH(QString, program);
    const ProgramHelp help = ProgramHelp::of(program);
    const QString text = readPage(help.chapterUrl().toLocalFile());
    QVERIFY2(!text.isEmpty(), qPrintable(help.chapterUrl().toString()));
    QVERIFY(QRegularExpression(QStringLiteral("<h1>[^<]*\\(%1\\)</h1>").arg(program)).match(text).hasMatch());
    QVERIFY(text.contains(QStringLiteral("src=\"pictures/%1.png\"").arg(program)));
}

void HandbookTest::linksAndPicturesResolve()
{
    const QDir folder(ProgramHelp::handbookFolder());
    const QStringList pages = folder.entryList({QStringLiteral("*.html")});
    QVERIFY(pages.contains(QStringLiteral("index.html")));
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)(#[^\"]*)?\""));
    const QRegularExpression picture(QStringLiteral("src=\"pictures/([^\"]+)\\.png\""));
    for (const QString& page : pages) {
        const QString text = readPage(folder.filePath(page));
        for (const auto& match : link.globalMatch(text)) {
            QVERIFY2(folder.exists(match.captured(1)),
                     qPrintable(QStringLiteral("%1 links to %2").arg(page, match.captured(1))));
        }
        for (const auto& match : picture.globalMatch(text)) {
            QVERIFY2(kPrograms.contains(match.captured(1)),
                     qPrintable(QStringLiteral("%1 shows %2.png, which no screenshot makes").arg(page, match.captured(1))));
        }
    }
}

QTEST_GUILESS_MAIN(HandbookTest)
#include "tst_Handbook.moc"
