#include "ByteTextEdit.h"
#include "Records.h"
#include "WindowHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

// Files that no program of the suite wrote, loaded through each program's
// real window: each gives the reading rule's result or a clear message, never
// a crash, and the file that was only read stays as it was.
class HostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void loadsHostileFiles_data();
    void loadsHostileFiles();
};

namespace {

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(99);
    for (auto& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

enum class Expect { ReadingRule, Message, EitherOne };

}

void HostileFilesTest::loadsHostileFiles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expect");

    const QList<std::tuple<const char*, QString, QByteArray, Expect>> files = {
        {"empty file", "empty.txt", QByteArray(), Expect::ReadingRule},
        {"one byte", "one.txt", QByteArray("\x07"), Expect::ReadingRule},
        {"65535 announced, 3 there", "short.txt", QByteArray::fromHex("FFFF414243"), Expect::ReadingRule},
        {"1 MiB of noise", "big.bin", randomBytes(1024 * 1024), Expect::ReadingRule},
        {"a folder", "folder", QByteArray(), Expect::Message},
        {"no read permission", "locked.txt", QByteArray::fromHex("0300616263"), Expect::EitherOne},
        {"blanks and non-ASCII name", QStringLiteral("my cipher \u00FCber \u2713 \u4E2D.txt"),
         QByteArray::fromHex("0500") + "hello", Expect::ReadingRule},
        {"plain text file", "notes.txt", QByteArray("Hello there.\r\nThis is no record.\r\n"), Expect::ReadingRule},
    };
    for (const QString& program : WindowHarness::programs()) {
        for (const auto& [label, name, bytes, expect] : files)
            QTest::addRow("%s: %s", qPrintable(program), label) << program << name << bytes << int(expect);
    }
}

void HostileFilesTest::loadsHostileFiles()
{
    QFETCH(QString, program);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(int, expect);

    WindowHarness harness(program);
    const TempFolder& folder = harness.seams.folder;
    ScriptedDialogs& dialogs = harness.seams.dialogs;
    const QString path = folder.path(fileName);
    if (fileName == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        folder.write(fileName, bytes);
        if (fileName == QLatin1String("locked.txt"))
            QFile::setPermissions(path, QFileDevice::WriteOwner);
    }
    const QDateTime modified = QFileInfo(path).lastModified();
    folder.write("previous.txt", Records::encode(WorkbenchRecord{"previous", "", 0}));

    FIND_CONTROL(text, ByteTextEdit, harness, harness.textBoxName());

    dialogs.fileAnswers << folder.path("previous.txt") << path;
    CLICK_BUTTON(harness, "cmdLoad");
    QCOMPARE(text->bytes(), QByteArray("previous"));
    CLICK_BUTTON(harness, "cmdLoad");

    const QByteArray readingRule = Records::decodeTextRecord(bytes).message;
    const bool shownMessage = !dialogs.errors.isEmpty();
    if (shownMessage) {
        QVERIFY2(dialogs.errors.first().contains(path), qPrintable(dialogs.errors.first()));
        QCOMPARE(text->bytes(), QByteArray("previous"));
    } else {
        QCOMPARE(text->bytes(), readingRule);
    }
    if (expect == int(Expect::ReadingRule))
        QVERIFY(!shownMessage);
    if (expect == int(Expect::Message))
        QVERIFY(shownMessage);

    if (!QFileInfo(path).isDir()) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(folder.read(fileName), bytes);
    }
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

QTEST_MAIN(HostileFilesTest)
#include "tst_HostileFiles.moc"
