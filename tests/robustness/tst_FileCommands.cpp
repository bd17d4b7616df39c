// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "Records.h"
#include "WindowHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

// The file commands every program shares, run through each program's real
// window: a Load or Save that fails says why once, naming the file, and
// changes nothing; a cancelled dialog ends the command quietly; Print that
// cannot print says so as every other failure does.
class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that the slot of the same name ending in _data adds,
    // so the two names must change together.
    void loadFailureSaysWhyAndChangesNothing_data();
    void loadFailureSaysWhyAndChangesNothing();
    void saveFailureSaysWhyAndWritesNothing_data();
    void saveFailureSaysWhyAndWritesNothing();
    void cancelledDialogEndsQuietly_data();
    void cancelledDialogEndsQuietly();
    void printFailureSaysWhy_data();
    void printFailureSaysWhy();
};

namespace {

// Pastes a text into the box, as a user replacing its whole text would.
void pasteText(ByteTextEdit* box, const QByteArray& text)
{
    QApplication::clipboard()->setText(QString::fromLatin1(text));
    box->selectAll();
    box->paste();
}

// A row fills the columns in the order they were added, so the caller must first add two text
// columns, the program's and then the case's. Five programs and three cases would give fifteen
// rows.
void addProgramRows(const QStringList& cases)
{
    for (const QString& program : WindowHarness::programs())
        for (const QString& name : cases)
            QTest::addRow("%s: %s", qPrintable(program), qPrintable(name)) << program << name;
}

}

void FileCommandsTest::loadFailureSaysWhyAndChangesNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("file");
    // The case name is also the file's name in the temporary folder, and the test compares against
    // these words to choose what it creates there. A new wording must be changed in both places.
    addProgramRows({"a missing file", "a folder", "a pipe"});
}

void FileCommandsTest::loadFailureSaysWhyAndChangesNothing()
{
    QFETCH(QString, program);
    QFETCH(QString, file);
    WindowHarness harness(program);
    ByteTextEdit* const box = harness.control<ByteTextEdit>(harness.textBoxName());
    const QString path = harness.seams.folder.path(file);
    if (file == QLatin1String("a folder"))
        QVERIFY(QDir().mkdir(path));
    // Opening a pipe for reading normally blocks until a writer comes, and none comes here, so a
    // Load that simply opened it would hang.
    if (file == QLatin1String("a pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Two answers for two Loads: a good record first, so that the box holds a known text, then the
    // path that must fail.
    harness.seams.dialogs.fileAnswers
        << harness.seams.folder.write("previous.txt", Records::encode(TextRecord{"previous"})) << path;

    harness.click("cmdLoad");
    QCOMPARE(box->bytes(), QByteArray("previous"));
    harness.click("cmdLoad");

    // The list covers both Loads, so a size of 1 also shows that the good one reported nothing.
    QCOMPARE(harness.seams.dialogs.errors.size(), 1);
    QVERIFY2(harness.seams.dialogs.errors.first().contains(path), qPrintable(harness.seams.dialogs.errors.first()));
    QCOMPARE(box->bytes(), QByteArray("previous"));
    // The folder and the pipe must still be there, and the failed Load must not have created the
    // missing file.
    QCOMPARE(QFileInfo::exists(path), file != QLatin1String("a missing file"));
}

void FileCommandsTest::saveFailureSaysWhyAndWritesNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("failure");
    addProgramRows({"into a missing folder", "a text over 65,535 characters"});
}

void FileCommandsTest::saveFailureSaysWhyAndWritesNothing()
{
    QFETCH(QString, program);
    QFETCH(QString, failure);
    WindowHarness harness(program);
    ByteTextEdit* const box = harness.control<ByteTextEdit>(harness.textBoxName());
    const bool tooLong = failure != QLatin1String("into a missing folder");
    // One character past the longest text a record can take, the smallest size that must be
    // refused. The other row needs only a short text, five characters, because there the folder is
    // what fails.
    const QByteArray text(tooLong ? Records::kMaxTextLength + 1 : 5, 'a');
    pasteText(box, text);
    // Makes sure the box took the whole text. Had the paste been cut to the limit, the Save would
    // succeed and the test would check the wrong thing.
    QCOMPARE(box->bytes(), text);
    // The long text goes to a folder that exists, so its length is the only reason to fail. The
    // folder "missing" is not created anywhere in this test.
    const QString path = harness.seams.folder.path(tooLong ? "saved.txt" : "missing/saved.txt");
    harness.seams.dialogs.fileAnswers << path;

    harness.click("cmdSave");

    QCOMPARE(harness.seams.dialogs.errors.size(), 1);
    QVERIFY2(harness.seams.dialogs.errors.first().contains(path), qPrintable(harness.seams.dialogs.errors.first()));
    // Not even an empty or partial file may be left behind.
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(box->bytes(), text);
}

void FileCommandsTest::cancelledDialogEndsQuietly_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    addProgramRows({"cmdLoad", "cmdSave"});
}

void FileCommandsTest::cancelledDialogEndsQuietly()
{
    QFETCH(QString, program);
    QFETCH(QString, button);
    WindowHarness harness(program);
    ByteTextEdit* const box = harness.control<ByteTextEdit>(harness.textBoxName());
    pasteText(box, "kept");
    // An answer without a value stands for a dialog the user cancelled.
    harness.seams.dialogs.fileAnswers << std::nullopt;

    harness.click(button);

    // The row decides whether the open or the save dialog comes up, so the sum is checked: one
    // dialog was shown, and it was not shown again after the cancel.
    QCOMPARE(harness.seams.dialogs.openSetups.size() + harness.seams.dialogs.saveSetups.size(), 1);
    QVERIFY(harness.seams.dialogs.errors.isEmpty());
    QVERIFY(harness.seams.dialogs.messages.isEmpty());
    QCOMPARE(box->bytes(), QByteArray("kept"));
    QVERIFY(QDir(harness.seams.folder.path(".")).isEmpty());
}

void FileCommandsTest::printFailureSaysWhy_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("printerFound"); // the printer was there and then failed the listing
    for (const auto& [row, program] : {std::pair{"workbench", "vexlab"}, std::pair{"cipher tool", "Tarvik"}}) {
        QTest::addRow("%s without the printing library", row) << QString::fromLatin1(program) << false;
        QTest::addRow("%s, printer fails", row) << QString::fromLatin1(program) << true;
    }
}

// Without the printing library nothing can be printed, previewed or
// written as a PDF; a printer that fails the listing says so too. Either way
// the user hears of it once, and the text stays.
void FileCommandsTest::printFailureSaysWhy()
{
    QFETCH(QString, program);
    QFETCH(bool, printerFound);
    WindowHarness harness(program);
    ByteTextEdit* const box = harness.control<ByteTextEdit>(harness.textBoxName());
    pasteText(box, "a listing");
    RecordingPrinter& printer = harness.seams.printer;
    // The same text is planted in the printer and expected back word for word as the only error.
    // The row decides whether it is the reason for a missing library or for a failed listing.
    const QString reason = printerFound
                               ? QStringLiteral("The printer could not start the listing, so nothing was printed.")
                               : QStringLiteral("The library libvexlore-print.so cannot be opened: not found");
    (printerFound ? printer.failure : printer.unavailable) = reason;
    // Without the library there is no preview or PDF either, so Print has nothing to offer
    // instead. The check below that no question was asked depends on this.
    printer.otherOutputs = printerFound;

    harness.click("cmdPrint");

    QCOMPARE(harness.seams.dialogs.errors, QStringList{reason});
    QVERIFY(harness.seams.dialogs.messages.isEmpty());
    QVERIFY(harness.seams.dialogs.questions.isEmpty());
    // A listing that was started and failed is still ended once; without the library none is
    // begun.
    QCOMPARE(printer.documentsEnded, printerFound ? 1 : 0);
    // One empty page is what the recorder holds when no line has been printed.
    if (!printerFound)
        QCOMPARE(printer.pages, QList<QList<QByteArray>>{{}});
    QCOMPARE(box->bytes(), QByteArray("a listing"));
}

QTEST_MAIN(FileCommandsTest)
#include "tst_FileCommands.moc"
