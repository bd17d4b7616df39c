// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempFolder.h"
#include "VexloreRun.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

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
    void failedWriteNamesTheSystemsReason_data();
    void failedWriteNamesTheSystemsReason();
    void readerThatLeftIsAFailedWrite();
};

namespace {

// A small file system of its own, full after a few kilobytes; nothing when
// this user may not mount one.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder) : m_folder(folder)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=16k", "tmpfs", folder});
        m_mounted = mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit
                    && mount.exitCode() == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// A record whose text takes two bytes a character as plain text: 131,070
// bytes, more than a pipe holds before its reader takes any.
QByteArray accentedRecord()
{
    return record(QByteArray(65535, '\xE9'));
}

}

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

void VexloreStreamsTest::failedWriteNamesTheSystemsReason_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("full file system") << true << QByteArray(std::strerror(ENOSPC));
    QTest::newRow("file size limit") << false << QByteArray(std::strerror(EFBIG));
}

void VexloreStreamsTest::failedWriteNamesTheSystemsReason()
{
    QFETCH(bool, fullDisk);
    QFETCH(QByteArray, reason);
    TempFolder folder;
    const QString input = folder.write("in.rec", accentedRecord());
    QDir(folder.path(QString())).mkdir("small");
    const QString output = folder.path("small/keep.txt");
    SmallFileSystem small(folder.path("small"));
    if (fullDisk && !small.mounted())
        QSKIP("this user cannot mount a small file system");

    QProcess process;
    if (!fullDisk) {
        // Ignored, the signal stays ignored in the tool, whose write then fails.
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(QStringLiteral(VEXLORE_PATH), {"convert", "--to-text", input, output});
    const Run run = finish(process);

    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(reason), run.err.constData());
    QVERIFY2(!run.err.contains("Unknown error"), run.err.constData());
    QVERIFY(!QFile::exists(output));
}

// Output into a pipe whose reader has gone, as into "| head -c1".
void VexloreStreamsTest::readerThatLeftIsAFailedWrite()
{
    TempFolder folder;
    const QString input = folder.write("in.rec", accentedRecord());
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {"-c", QStringLiteral("{ \"$0\" convert --to-text \"$1\" -; echo $? >\"$2\"; } | true"),
                   QStringLiteral(VEXLORE_PATH), input, folder.path("status")});
    const Run run = finish(process);

    QCOMPARE(folder.read("status").trimmed(), QByteArray("1"));
    QVERIFY2(run.err.contains("Could not write to standard output: " + QByteArray(std::strerror(EPIPE))),
             run.err.constData());
}

QTEST_MAIN(VexloreStreamsTest)
#include "tst_VexloreStreams.moc"
