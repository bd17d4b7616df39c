// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempFolder.h"
#include "VexloreRun.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace VexloreRun;

// What the command-line tool does with its standard streams and with the raw
// bytes of its arguments: a result that was not written, or a name that
// would reach another file, is a failure, never a success.
class VexloreStreamsTest : public QObject {
    Q_OBJECT

private slots:
    void fullStandardOutputFails_data();
    void fullStandardOutputFails();
    void nameNotInUtf8IsRefused_data();
    void nameNotInUtf8IsRefused();
    void everyErrorLineNamesTheTool();
    void plainTextLargerThanAnyTextIsRefusedWhole();
};

void VexloreStreamsTest::fullStandardOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("analysis") << QStringList{"analyse", "IN"};
    QTest::newRow("analysis as JSON") << QStringList{"analyse", "--json", "IN"};
    QTest::newRow("text to standard output") << QStringList{"convert", "--to-text", "IN", "-"};
}

void VexloreStreamsTest::fullStandardOutputFails()
{
    QFETCH(QStringList, arguments);
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no device that is always full");
    TempFolder folder;
    const QString input = folder.write("IN", record("Meet me at the old mill at midnight, and bring the key."));
    arguments.replaceInStrings(QStringLiteral("IN"), input);

    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(VEXLORE_PATH), arguments);
    const Run run = finish(process);

    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("vexlore: Could not write to standard output: "), run.err.constData());
}

void VexloreStreamsTest::nameNotInUtf8IsRefused_data()
{
    QTest::addColumn<QString>("names"); // the shell's words for IN and OUT
    QTest::newRow("output") << QStringLiteral("in.rec \"$(printf 'out\\351.txt')\"");
    QTest::newRow("input") << QStringLiteral("\"$(printf 'in\\351.rec')\" out.txt");
}

// A Latin-1 name such as "out\xE9.txt" must not become "out\uFFFD.txt" on its
// way to the file system: the tool would read or write another file.
void VexloreStreamsTest::nameNotInUtf8IsRefused()
{
    QFETCH(QString, names);
    TempFolder folder;
    folder.write("in.rec", record("abc"));
    folder.write(QString::fromUtf8("in\xEF\xBF\xBD.rec"), record("the wrong file"));
    const QStringList before = QDir(folder.path(QString())).entryList(QDir::Files);

    QProcess process;
    process.setWorkingDirectory(folder.path(QString()));
    process.start(QStringLiteral("/bin/sh"),
                  {"-c", QStringLiteral("exec \"$0\" convert --to-text %1").arg(names), QStringLiteral(VEXLORE_PATH)});
    const Run run = finish(process);

    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("UTF-8"), run.err.constData());
    QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files), before);
}

void VexloreStreamsTest::everyErrorLineNamesTheTool()
{
    TempFolder folder;
    const Run run = vexlore({"analyse", folder.path("first"), folder.path("second")});

    QCOMPARE(run.status, 1);
    const QList<QByteArray> lines = run.err.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    for (const QByteArray& line : lines)
        QVERIFY2(line.startsWith("vexlore: Could not read "), line.constData());
}

// As Import Text refuses such a file, so does convert, and it says why
// rather than counting only the part it read.
void VexloreStreamsTest::plainTextLargerThanAnyTextIsRefusedWhole()
{
    TempFolder folder;
    const QString input = folder.write("big.txt", QByteArray(16 * 1024 * 1024 + 1, 'a'));
    const Run run = vexlore({"convert", "--from-text", input, folder.path("out.rec")});

    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("is larger than 16"), run.err.constData());
    QVERIFY(!QFile::exists(folder.path("out.rec")));
}

QTEST_MAIN(VexloreStreamsTest)
#include "tst_VexloreStreams.moc"
