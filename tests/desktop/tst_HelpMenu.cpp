// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowHarness.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The Help menu of each of the five programs: F1 opens the handbook at the
// program's own chapter, and the menu stands last, beside any menu the
// program had before.
class HelpMenuTest : public QObject {
    Q_OBJECT

public slots:
    // Stands in for the desktop's viewer of web pages.
    void openUrl(const QUrl& url) { m_opened << url; }

private slots:
    // Qt Test calls init() before and cleanup() after each data row, so a row never sees the URLs
    // of the one before it.
    void init();
    void cleanup();

    void f1OpensProgramsChapter_data();
    void f1OpensProgramsChapter();
    void helpMenuStandsLast_data();
    void helpMenuStandsLast();

private:
    // What openUrl() has received since init(), in order of arrival.
    QList<QUrl> m_opened;
};

void HelpMenuTest::init()
{
    m_opened.clear();
    // Qt finds the slot by this name at run time, so renaming openUrl() or changing its QUrl
    // parameter still compiles but leaves the list empty. Only the "file" scheme is taken over.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
}

void HelpMenuTest::cleanup()
{
    // The handler is registered for the whole process and points at this object, so it is taken
    // out again after each row.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void HelpMenuTest::f1OpensProgramsChapter_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QString>("heading"); // what the chapter's title says of the program
    QTest::newRow("vexlab") << "vexlab" << "workbench.html" << "The workbench (vexlab)";
    QTest::newRow("Tarvik") << "Tarvik" << "cipher-tool.html" << "The cipher tool (Tarvik)";
    QTest::newRow("puzzle") << "puzzle" << "puzzle-maker.html" << "The puzzle maker (puzzle)";
    QTest::newRow("Lensor") << "Lensor" << "viewer.html" << "The viewer (Lensor)";
    QTest::newRow("Mendrel") << "Mendrel" << "corrector.html" << "The corrector (Mendrel)";
}

// F1 typed with the focus in the program's text box, as a user asks for help.
void HelpMenuTest::f1OpensProgramsChapter()
{
    QFETCH(QString, program);
    QFETCH(QString, chapter);
    QFETCH(QString, heading);
    WindowHarness harness(program);
    QVERIFY(harness.activate());
    QWidget* box = harness.find<QWidget>(harness.textBoxName());
    QVERIFY(box);
    box->setFocus();

    QTest::keyClick(box, Qt::Key_F1);

    // Waits for the URL to arrive, and fails on a second one; first() below relies on the list not
    // being empty.
    QTRY_COMPARE(m_opened.size(), 1);
    const QUrl opened = m_opened.first();
    QVERIFY2(opened.isLocalFile(), qPrintable(opened.toString()));
    // Only the end of the path is compared, so the folder above share may differ from one
    // installation to another. The Lensor row needs a path ending in
    // /share/doc/vexlore/handbook/viewer.html.
    QVERIFY2(opened.toLocalFile().endsWith(QStringLiteral("/share/doc/vexlore/handbook/") + chapter),
             qPrintable(opened.toString()));
    // A well-formed URL could still name a missing page, so the file is opened and its title
    // compared literally, as in <h1>The viewer (Lensor)</h1>.
    QFile page(opened.toLocalFile());
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    const QString text = QString::fromUtf8(page.readAll());
    QVERIFY2(text.contains(QStringLiteral("<h1>%1</h1>").arg(heading)), qPrintable(page.fileName()));
    QVERIFY(harness.seams.dialogs.errors.isEmpty());
}

void HelpMenuTest::helpMenuStandsLast_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("menus");
    QTest::newRow("vexlab") << "vexlab" << QStringList{"mnuFile", "mnuEdit", "mnuAnalysis", "mnuHelp"};
    QTest::newRow("Tarvik") << "Tarvik" << QStringList{"mnuFile", "mnuHelp"};
    QTest::newRow("puzzle") << "puzzle" << QStringList{"mnuFile", "mnuAbout", "mnuHelp"};
    QTest::newRow("Lensor") << "Lensor" << QStringList{"mnuFile", "mnuHelp"};
    QTest::newRow("Mendrel") << "Mendrel" << QStringList{"mnuFile", "mnuAbout", "mnuHelp"};
}

void HelpMenuTest::helpMenuStandsLast()
{
    QFETCH(QString, program);
    QFETCH(QStringList, menus);
    WindowHarness harness(program);
    QStringList shown;
    // Entries of the bar that open no menu are skipped. The names keep the bar's order, so the
    // comparison covers both which menus there are and that mnuHelp comes last.
    for (const QAction* action : harness.window().menuBar()->actions()) {
        if (action->menu())
            shown << action->menu()->objectName();
    }
    QCOMPARE(shown, menus);

    // A mismatch above has already ended the test, so the bar is known to hold a menu of this
    // name.
    auto* help = harness.find<QMenu>(QStringLiteral("mnuHelp"));
    QStringList entries;
    for (const QAction* action : help->actions()) {
        // The ampersand that marks an access key is part of the action's text, and is dropped so
        // that the key may change freely.
        if (!action->isSeparator())
            entries << action->text().remove(u'&');
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE(entries, (QStringList{"Handbook", "About " + program, "About Qt"}));
}

QTEST_MAIN(HelpMenuTest)
#include "tst_HelpMenu.moc"
