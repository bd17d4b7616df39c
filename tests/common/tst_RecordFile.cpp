#include "RecordFile.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class RecordFileTest : public QObject {
    Q_OBJECT

private slots:
    void savesAndLoadsEveryShape();
    void saveOverLongerFileLeavesExactlyTheRecord();
    void saveFailuresNameTheFileAndKeepTheOldOne_data();
    void saveFailuresNameTheFileAndKeepTheOldOne();
    void loadFailuresNameTheFileAndCreateNothing();
    void readsOnlyWhatARecordCanUse();
};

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
}

void RecordFileTest::saveFailuresNameTheFileAndKeepTheOldOne()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, message);
    TempFolder folder;
    const QByteArray old = Records::encode(TextRecord{"previous"});
    folder.write("old.rtf", old);
    QDir(folder.path(QString())).mkdir("sub");

    const QString error = RecordFile::save(folder.path(name), WorkbenchRecord{message, "", 0});
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(folder.path(name)), qPrintable(error));
    QCOMPARE(folder.read("old.rtf"), old);
    QVERIFY(QFileInfo(folder.path("sub")).isDir());
    QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files), QStringList{"old.rtf"});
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

QTEST_GUILESS_MAIN(RecordFileTest)
#include "tst_RecordFile.moc"
