// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "Records.h"
#include "WindowHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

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

// The fixed seed gives the same noise on each run, so a failure can be repeated. The array may
// start uninitialized because the loop sets each byte.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(99);
    for (auto& b : bytes)
        b = char(generator.bounded(256));
    return bytes;
}

// ReadingRule means the box shows what Records::decodeTextRecord makes of the bytes; Message means
// an error naming the file, with the earlier text kept. Rows carry the value as an int, and the
// test casts it back.
enum class Expect { ReadingRule, Message };

// What stands at the chosen name besides a file with the row's bytes.
enum class Kind { File, Folder, Unreadable, NamedPipe, Socket, Device };

// Binding is what creates the socket's entry in the folder. Returns false when the path is too
// long or a system call fails, and the test then stops at its QVERIFY.
bool makeSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The comparison includes equality because the closing zero needs a place too: with the 108
    // bytes Linux has here, a name of 107 bytes fits and one of 108 does not.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    qstrcpy(address.sun_path, name.constData());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The socket file stays after the descriptor is closed; nothing listens.
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // A failed socket call gives -1, which must not be closed.
    if (socket >= 0)
        ::close(socket);
    return bound;
}

// Should Load open a named pipe and wait for a writer, this one comes after a
// while and closes at once: the Load then ends, and the test fails instead of
// hanging.
class PipeWriter {
public:
    explicit PipeWriter(const QString& path)
        : m_thread([this, name = QFile::encodeName(path)] {
              // A Load that refuses the pipe is over well within these three seconds, and then no
              // writer opens it. Waiting in steps of 20 ms lets the destructor end the thread soon
              // after it sets m_done.
              const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
              while (!m_done && std::chrono::steady_clock::now() < giveUp)
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              while (!m_done) {
                  // With O_NONBLOCK, opening a pipe for writing fails at once while nobody reads
                  // it, so the loop can keep looking at m_done. It succeeds only when a reader is
                  // there; closing then gives that reader the end of the file.
                  const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (writer >= 0) {
                      ::close(writer);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    // The flag must be set before the join, or the join would wait for a reader that may not come.
    // The join itself is required, since destroying a running std::thread ends the program.
    ~PipeWriter()
    {
        m_done = true;
        m_thread.join();
    }

private:
    // Declared before m_thread, because members are made in this order and the thread reads the
    // flag as soon as it starts. Atomic, because two threads use it.
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

}

void HostileFilesTest::loadsHostileFiles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expect");

    // The hex rows start with the text's length in two bytes, low byte first: 0500 before "hello"
    // announces 5. Read the same way, the "He" that opens the plain text file is 0x6548, or 25928,
    // far more than that file holds.
    const QList<std::tuple<const char*, QString, Kind, QByteArray, Expect>> files = {
        {"empty file", "empty.txt", Kind::File, QByteArray(), Expect::ReadingRule},
        {"one byte", "one.txt", Kind::File, QByteArray("\x07"), Expect::ReadingRule},
        {"65535 announced, 3 there", "short.txt", Kind::File, QByteArray::fromHex("FFFF414243"), Expect::ReadingRule},
        {"1 MiB of noise", "big.bin", Kind::File, randomBytes(1024 * 1024), Expect::ReadingRule},
        {"a folder", "folder", Kind::Folder, QByteArray(), Expect::Message},
        {"no read permission", "locked.txt", Kind::Unreadable, QByteArray::fromHex("0300616263"), Expect::Message},
        {"blanks and non-ASCII name", QStringLiteral("my cipher \u00FCber \u2713 \u4E2D.txt"), Kind::File,
         QByteArray::fromHex("0500") + "hello", Expect::ReadingRule},
        {"plain text file", "notes.txt", Kind::File, QByteArray("Hello there.\r\nThis is no record.\r\n"),
         Expect::ReadingRule},
        {"named pipe", "pipe.txt", Kind::NamedPipe, QByteArray(), Expect::Message},
        {"socket", "socket.txt", Kind::Socket, QByteArray(), Expect::Message},
        {"device", "/dev/zero", Kind::Device, QByteArray(), Expect::Message},
    };
    for (const QString& program : WindowHarness::programs()) {
        for (const auto& [label, name, kind, bytes, expect] : files)
            QTest::addRow("%s: %s", qPrintable(program), label) << program << name << int(kind) << bytes << int(expect);
    }
}

void HostileFilesTest::loadsHostileFiles()
{
    QFETCH(QString, program);
    QFETCH(QString, fileName);
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, expect);

    WindowHarness harness(program);
    const TempFolder& folder = harness.seams.folder;
    ScriptedDialogs& dialogs = harness.seams.dialogs;
    // The device row gives an absolute path that already exists; the other names belong in the
    // temporary folder.
    const QString path = kind == int(Kind::Device) ? fileName : folder.path(fileName);
    // Declared outside the switch so that the writer lives through both Loads. It stays null for
    // the other kinds.
    std::unique_ptr<PipeWriter> pipeWriter;
    switch (Kind(kind)) {
    case Kind::File:
    case Kind::Unreadable:
        folder.write(fileName, bytes);
        if (kind == int(Kind::Unreadable)) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            // Root reads the file all the same, and then the reading rule holds.
            if (QFile(path).open(QIODevice::ReadOnly))
                expect = int(Expect::ReadingRule);
        }
        break;
    case Kind::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Kind::NamedPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        pipeWriter = std::make_unique<PipeWriter>(path);
        break;
    case Kind::Socket:
        QVERIFY(makeSocket(path));
        break;
    case Kind::Device:
        break;
    }
    // Taken after the file is made and before any Load, so that the comparison at the end shows a
    // change made by the program.
    const QDateTime modified = QFileInfo(path).lastModified();
    // One workbench record serves all the programs: the check after the first Load expects each to
    // find this message in it.
    folder.write("previous.txt", Records::encode(WorkbenchRecord{"previous", "", 0}));

    ByteTextEdit* const text = harness.control<ByteTextEdit>(harness.textBoxName());

    dialogs.fileAnswers << folder.path("previous.txt") << path;
    harness.click("cmdLoad");
    QCOMPARE(text->bytes(), QByteArray("previous"));
    harness.click("cmdLoad");

    // Comes from the suite's own decoder, so this test checks what the window does with the
    // result, not the decoder's rule itself.
    const QByteArray readingRule = Records::decodeTextRecord(bytes).message;
    const bool shownMessage = !dialogs.errors.isEmpty();
    // Either outcome must be consistent in itself: an error names the file and leaves the text
    // alone, no error means the decoded text is shown. Which of the two the row wants is checked
    // afterwards.
    if (shownMessage) {
        QVERIFY2(dialogs.errors.first().contains(path), qPrintable(dialogs.errors.first()));
        QCOMPARE(text->bytes(), QByteArray("previous"));
    } else {
        QCOMPARE(text->bytes(), readingRule);
    }
    if (expect == int(Expect::ReadingRule))
        QVERIFY(!shownMessage);
    if (expect == int(Expect::Message))
        QVERIFY2(shownMessage, "no message");

    if (kind == int(Kind::File) || kind == int(Kind::Unreadable)) {
        // Gives back the read permission that the Unreadable row took away, so that the bytes can
        // be compared. Changing permissions leaves the modification time alone, so the last check
        // still holds.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(folder.read(fileName), bytes);
    }
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

QTEST_MAIN(HostileFilesTest)
#include "tst_HostileFiles.moc"
