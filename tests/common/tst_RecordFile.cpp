// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

class RecordFileTest : public QObject {
    Q_OBJECT

private slots:
    void savesAndLoadsEveryShape();
    void saveOverLongerFileLeavesExactlyTheRecord();
    void saveFailuresNameTheFileAndKeepTheOldOne_data();
    void saveFailuresNameTheFileAndKeepTheOldOne();
    void loadFailuresNameTheFileAndCreateNothing();
    void readsOnlyWhatARecordCanUse();
    void interruptedSaveKeepsOldFile();
    void savesInPlaceWhereTheFolderForbidsNewFiles();
};

namespace {

// What a save run by a user who may not create files in the folder found.
enum ChildResult {
    Saved = 0,
    SaveFailed = 1,
    FolderWritable = 2,
    TargetNotWritable = 3,
    NewFileCreated = 4,
    PrivilegesKept = 5,
};

constexpr uid_t kNobody = 65534;

// Runs in a forked child: gives up root when it has it, so that the folder's
// permissions hold, then saves over the existing file and tries a new one.
[[noreturn]] void saveAsAnotherUser(const QString& folder, const WorkbenchRecord& record)
{
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(PrivilegesKept);
    if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        _exit(FolderWritable);
    if (QFile target(folder + "/f.rtf"); !target.open(QIODevice::ReadWrite))
        _exit(TargetNotWritable);
    if (!RecordFile::save(folder + "/f.rtf", record).isEmpty())
        _exit(SaveFailed);
    if (RecordFile::save(folder + "/new.rtf", record).isEmpty())
        _exit(NewFileCreated);
    _exit(Saved);
}

}

void RecordFileTest::savesAndLoadsEveryShape()
{
    TempFolder folder;
    const WorkbenchRecord workbench{"abc\r\n\xFF", "128 Bit Encryption", -1};
    QCOMPARE(RecordFile::save(folder.path("w.rtf"), workbench), QString());
    QCOMPARE(folder.read("w.rtf"), Records::encode(workbench));
    const auto loaded = RecordFile::loadWorkbenchRecord(folder.path("w.rtf"));
    QVERIFY(loaded.ok());
    QCOMPARE(loaded.record, workbench);
    QCOMPARE(RecordFile::loadKeyedTextRecord(folder.path("w.rtf")).record.bitStrength, qint16(18));

    QCOMPARE(RecordFile::save(folder.path("k"), KeyedTextRecord{"AB", 128}), QString());
    QCOMPARE(folder.read("k"), QByteArray::fromHex("020041428000"));
    QCOMPARE(RecordFile::save(folder.path("t.txt"), TextRecord{"abc"}), QString());
    QCOMPARE(RecordFile::loadTextRecord(folder.path("t.txt")).record.message, QByteArray("abc"));
}

void RecordFileTest::saveOverLongerFileLeavesExactlyTheRecord()
{
    TempFolder folder;
    folder.write("f", QByteArray(5000, 'z'));
    QCOMPARE(RecordFile::save(folder.path("f"), TextRecord{"abc"}), QString());
    QCOMPARE(folder.read("f"), QByteArray::fromHex("0300616263"));
}

void RecordFileTest::saveFailuresNameTheFileAndKeepTheOldOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/f.rtf") << QByteArray("abc");
    QTest::newRow("text over 65535 characters") << QStringLiteral("old.rtf") << QByteArray(65536, 'a');
    QTest::newRow("a folder as the name") << QStringLiteral("sub") << QByteArray("abc");
    QTest::newRow("a named pipe as the name") << QStringLiteral("pipe") << QByteArray("abc");
    QTest::newRow("a link to a named pipe") << QStringLiteral("link") << QByteArray("abc");
}

void RecordFileTest::saveFailuresNameTheFileAndKeepTheOldOne()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, message);
    TempFolder folder;
    const QByteArray old = Records::encode(TextRecord{"previous"});
    folder.write("old.rtf", old);
    QDir(folder.path(QString())).mkdir("sub");
    // A save must not put a file in the place of a pipe (or a device).
    QCOMPARE(::mkfifo(QFile::encodeName(folder.path("pipe")).constData(), 0600), 0);
    QVERIFY(QFile::link(folder.path("pipe"), folder.path("link")));

    const QString error = RecordFile::save(folder.path(name), WorkbenchRecord{message, "", 0});
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(folder.path(name)), qPrintable(error));
    QCOMPARE(folder.read("old.rtf"), old);
    QVERIFY(QFileInfo(folder.path("sub")).isDir());
    struct stat pipe {};
    QCOMPARE(::stat(QFile::encodeName(folder.path("pipe")).constData(), &pipe), 0);
    QVERIFY(S_ISFIFO(pipe.st_mode));
    QVERIFY(QFileInfo(folder.path("link")).isSymLink());
    QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files | QDir::NoSymLinks), QStringList{"old.rtf"});
}

void RecordFileTest::loadFailuresNameTheFileAndCreateNothing()
{
    TempFolder folder;
    const auto missing = RecordFile::loadWorkbenchRecord(folder.path("none.rtf"));
    QVERIFY(!missing.ok());
    QVERIFY(missing.error.contains(folder.path("none.rtf")));
    QVERIFY(!QFile::exists(folder.path("none.rtf")));

    QDir(folder.path(QString())).mkdir("sub");
    const auto directory = RecordFile::loadTextRecord(folder.path("sub"));
    QVERIFY(!directory.ok());
    QVERIFY(directory.error.contains(QStringLiteral("folder")));
}

void RecordFileTest::readsOnlyWhatARecordCanUse()
{
    TempFolder folder;
    QByteArray big = Records::encode(TextRecord{QByteArray(65535, 'q')});
    big += QByteArray(1024 * 1024, '\x01');
    folder.write("big", big);
    const auto bytes = RecordFile::readRecordBytes(folder.path("big"));
    QVERIFY(bytes.ok());
    QCOMPARE(bytes.record.size(), Records::kMaxRecordSize);
    QCOMPARE(RecordFile::loadTextRecord(folder.path("big")).record.message, QByteArray(65535, 'q'));
}

void RecordFileTest::interruptedSaveKeepsOldFile()
{
    // The process may write no file beyond `limit` bytes, so the save stops
    // partway through, at every point of the record in turn.
    TempFolder folder;
    const QByteArray old = Records::encode(WorkbenchRecord{QByteArray(300, 'o'), "64 Bit Encryption", 5});
    folder.write("f.rtf", old);
    const WorkbenchRecord replacement{QByteArray(200, 'n'), "128 Bit Encryption", 9};
    const qsizetype recordSize = Records::encode(replacement).size();

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    for (qsizetype limit = 0; limit < recordSize; limit += 7) {
        rlimit capped = saved;
        capped.rlim_cur = rlim_t(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &capped), 0);
        const QString error = RecordFile::save(folder.path("f.rtf"), replacement);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY2(!error.isEmpty(), qPrintable(QString::number(limit)));
        QCOMPARE(folder.read("f.rtf"), old);
    }
    QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files), QStringList{"f.rtf"});
    QCOMPARE(RecordFile::save(folder.path("f.rtf"), replacement), QString());
    QCOMPARE(folder.read("f.rtf"), Records::encode(replacement));
}

void RecordFileTest::savesInPlaceWhereTheFolderForbidsNewFiles()
{
    TempFolder scratch;
    const QString folder = scratch.path("shared");
    QVERIFY(QDir().mkdir(folder));
    const QByteArray old = Records::encode(WorkbenchRecord{QByteArray(300, 'o'), "64 Bit Encryption", 5});
    scratch.write("shared/f.rtf", old);
    const auto everyoneReads = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const auto everyoneWrites = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QVERIFY(QFile::setPermissions(scratch.path(QString()), everyoneReads | QFileDevice::WriteOwner));
    QVERIFY(QFile::setPermissions(folder, everyoneReads));
    QVERIFY(QFile::setPermissions(folder + "/f.rtf", everyoneWrites));

    const WorkbenchRecord replacement{QByteArray(20, 'n'), "128 Bit Encryption", 9};
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0)
        saveAsAnotherUser(folder, replacement);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(ChildResult(WEXITSTATUS(status)), Saved);

    QCOMPARE(scratch.read("shared/f.rtf"), Records::encode(replacement));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"f.rtf"});
    QFile::setPermissions(folder, everyoneReads | QFileDevice::WriteOwner);
}

QTEST_GUILESS_MAIN(RecordFileTest)
#include "tst_RecordFile.moc"
