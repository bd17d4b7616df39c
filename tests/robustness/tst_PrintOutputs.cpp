// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "LoadedLinePrinter.h"
#include "QueuedCommands.h"
#include "WindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Print Preview and Export PDF in the two programs that print: they show and
// write the very pages that Print sends to the printer, and without a printer
// Print offers a PDF instead.
class PrintOutputsTest : public QObject {
    Q_OBJECT

private slots:
    // The first three tests use only the recording printer; the last two send the preview and the
    // PDF to the real printing library through LibraryOutputs.
    void previewAndPdfGetPrintedPages_data();
    void previewAndPdfGetPrintedPages();
    void withoutPrinterPrintOffersPdf_data();
    void withoutPrinterPrintOffersPdf();
    void failedPdfSaysWhy_data();
    void failedPdfSaysWhy();
    void previewWindowShowsEveryPage_data();
    void previewWindowShowsEveryPage();
    void pdfTextIsTheListing_data();
    void pdfTextIsTheListing();
};

namespace {

using Pages = RecordingPrinter::Pages;

// A text of distinct words, so that every line of the listing differs.
QByteArray wordsText(qsizetype length)
{
    // Adds whole words until the text is long enough, then cuts it to the exact length: 8 gives
    // "word0 word1 " and then "word0 wo". A length of 0 gives an empty text.
    QByteArray text;
    for (int word = 0; text.size() < length; ++word)
        text += "word" + QByteArray::number(word) + ' ';
    return text.left(length);
}

// A failed check in a helper leaves only the helper: the test is marked as failed, but its caller
// runs on.
void pasteText(const WindowHarness& harness, const QByteArray& text)
{
    auto* box = harness.find<ByteTextEdit>(harness.textBoxName());
    QVERIFY(box);
    QApplication::clipboard()->setText(QString::fromLatin1(text));
    box->selectAll();
    box->paste();
    QCOMPARE(box->bytes(), text);
}

void trigger(const WindowHarness& harness, const char* entry)
{
    auto* action = harness.find<QAction>(QString::fromLatin1(entry));
    // Returning here keeps a missing entry from being used as a null pointer below. A disabled
    // entry is refused as well, since a user could not choose it.
    QVERIFY2(action, entry);
    QVERIFY(action->isEnabled());
    chooseEntry(action);
}

// What Print sends to a printer that is there.
Pages printedPages(WindowHarness& harness)
{
    // Clears the reason for being unavailable while it clicks Print, then puts it back, and leaves
    // the recorder with one empty page as before. The click also counts in documentsEnded, which
    // tests that call this must allow for. If the window has no Print button, the result is that
    // one empty page.
    RecordingPrinter& printer = harness.seams.printer;
    const QString unavailable = std::exchange(printer.unavailable, QString());
    printer.pages = {{}};
    if (auto* print = harness.find<QPushButton>(QStringLiteral("cmdPrint")))
        QTest::mouseClick(print, Qt::LeftButton);
    printer.unavailable = unavailable;
    return std::exchange(printer.pages, Pages{{}});
}

QString pdfName(const QString& program)
{
    // Any program other than the workbench gets the cipher tool's name, so only these two may be
    // passed.
    return program == QLatin1String("vexlab") ? QStringLiteral("Vexlore.pdf") : QStringLiteral("Tarvik.pdf");
}

void addPrintingPrograms()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("workbench") << QStringLiteral("vexlab");
    QTest::newRow("cipher tool") << QStringLiteral("Tarvik");
}

// Rows of program, text length and the page count of its listing: one page,
// the length that opens a second page, and a text past the last page.
void addListingRows()
{
    // The page counts belong to the present layout of the listing. A change to its line length,
    // its lines to a page or its heading can move them, and the tests that use these rows then
    // need new numbers.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pageCount");
    QTest::newRow("workbench, empty") << QStringLiteral("vexlab") << 0 << 1;
    QTest::newRow("workbench, 7800") << QStringLiteral("vexlab") << 7800 << 2;
    QTest::newRow("workbench, 65535") << QStringLiteral("vexlab") << 65535 << 9;
    QTest::newRow("cipher tool, empty") << QStringLiteral("Tarvik") << 0 << 1;
    QTest::newRow("cipher tool, 7800") << QStringLiteral("Tarvik") << 7800 << 2;
    QTest::newRow("cipher tool, 50000") << QStringLiteral("Tarvik") << 50000 << 6;
}

// The page's lines as text without the blanks around them, the empty ones
// left out: the layout of a PDF's text gives neither back exactly.
QStringList visibleLines(const QStringList& lines)
{
    // For example, the lines "  word0 word1 ", "" and "   " leave only "word0 word1".
    QStringList visible;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            visible << line.trimmed();
    }
    return visible;
}

// Turns the recorded bytes into text and uses the overload above, so that both sides of a
// comparison lose the same blanks.
QStringList visibleLines(const QList<QByteArray>& page)
{
    QStringList lines;
    for (const QByteArray& line : page)
        lines << QString::fromLatin1(line);
    return visibleLines(lines);
}

// A program's window holding a text of that length, whose preview and PDF
// go to the real printing library.
struct LibraryOutputs {
    // Only the preview and the PDF are passed on to the library. Print still goes to the recorder,
    // so printedPages can supply the pages to compare with.
    LibraryOutputs(const QString& program, int length) : harness(program)
    {
        harness.seams.printer.elsewhere = &library;
        pasteText(harness, wordsText(length));
    }

    // Made first, so that it outlives the window that prints to it.
    LoadedLinePrinter library;
    // Members are destroyed in reverse order, so the window and its printer, which holds a pointer
    // to the library, go first. Swapping the two would leave that pointer dangling during the
    // window's destruction.
    WindowHarness harness;
};

}

void PrintOutputsTest::previewAndPdfGetPrintedPages_data()
{
    addListingRows();
}

void PrintOutputsTest::previewAndPdfGetPrintedPages()
{
    QFETCH(QString, program);
    QFETCH(int, length);
    QFETCH(int, pageCount);
    WindowHarness harness(program);
    pasteText(harness, wordsText(length));
    // Printed first, because these pages are what the preview and the PDF are measured against
    // below.
    const Pages printed = printedPages(harness);
    QCOMPARE(printed.size(), pageCount);

    trigger(harness, "mnuPrintPreview");
    const QString path = harness.seams.folder.path(QStringLiteral("listing.pdf"));
    harness.seams.dialogs.fileAnswers << path;
    trigger(harness, "mnuExportPdf");

    const RecordingPrinter& printer = harness.seams.printer;
    // Comparing the whole list also shows that the preview was made once and that Export PDF did
    // not open another.
    QCOMPARE(printer.previews, QList<Pages>{printed});
    QCOMPARE(printer.pdfFiles.size(), 1);
    QCOMPARE(printer.pdfFiles[0].path, path);
    QCOMPARE(printer.pdfFiles[0].pages, printed);
    const FileDialogSetup pdfSetup{QStringLiteral("Export PDF"),
                                   QStringLiteral("PDF Files(*.pdf)|*.pdf|All Files(*.*)|*.*"), pdfName(program),
                                   QStringLiteral("pdf")};
    QCOMPARE(harness.seams.dialogs.saveSetups, QList<FileDialogSetup>{pdfSetup});
    // The one document is the listing that printedPages printed; the preview and the PDF must not
    // reach the printer as documents of their own.
    QCOMPARE(printer.documentsEnded, 1);
    QVERIFY(harness.seams.dialogs.errors.isEmpty());
}

void PrintOutputsTest::withoutPrinterPrintOffersPdf_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("accepted");
    for (const char* program : {"vexlab", "Tarvik"}) {
        QTest::addRow("%s, PDF accepted", program) << QString::fromLatin1(program) << true;
        QTest::addRow("%s, PDF declined", program) << QString::fromLatin1(program) << false;
    }
}

void PrintOutputsTest::withoutPrinterPrintOffersPdf()
{
    QFETCH(QString, program);
    QFETCH(bool, accepted);
    WindowHarness harness(program);
    // More than the 7800 characters that already open a second page, so the offered PDF has to
    // carry several pages.
    pasteText(harness, wordsText(9000));
    // Must come before the printer is made unavailable and the answers are queued, so that this
    // Print asks nothing and takes no answer.
    const Pages printed = printedPages(harness);
    RecordingPrinter& printer = harness.seams.printer;
    ScriptedDialogs& dialogs = harness.seams.dialogs;
    printer.unavailable = QStringLiteral("No printer is installed, so nothing can be printed.");
    dialogs.confirmAnswers << accepted;
    const QString path = harness.seams.folder.path(QStringLiteral("offered.pdf"));
    // Queued in the declined row too. The count of save dialogs below then shows that declining
    // really ends the command before a file name is asked for.
    dialogs.fileAnswers << path;

    harness.click("cmdPrint");

    QCOMPARE(dialogs.questions.size(), 1);
    QVERIFY2(dialogs.questions[0].startsWith(printer.unavailable), qPrintable(dialogs.questions[0]));
    QVERIFY2(dialogs.questions[0].contains(QStringLiteral("PDF")), qPrintable(dialogs.questions[0]));
    QVERIFY(dialogs.errors.isEmpty());
    // Again the one document comes from printedPages. The Print without a printer adds none and
    // leaves the recorder's page empty.
    QCOMPARE(printer.documentsEnded, 1);
    QCOMPARE(printer.pages, Pages{{}});
    QCOMPARE(dialogs.saveSetups.size(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(printer.pdfFiles.size(), 1);
        QCOMPARE(printer.pdfFiles[0].path, path);
        QCOMPARE(printer.pdfFiles[0].pages, printed);
    } else {
        QVERIFY(printer.pdfFiles.isEmpty());
    }
}

void PrintOutputsTest::failedPdfSaysWhy_data()
{
    addPrintingPrograms();
}

// A PDF that cannot be written says why once; a cancelled dialog writes none.
void PrintOutputsTest::failedPdfSaysWhy()
{
    QFETCH(QString, program);
    WindowHarness harness(program);
    pasteText(harness, "kept");
    RecordingPrinter& printer = harness.seams.printer;
    ScriptedDialogs& dialogs = harness.seams.dialogs;
    // Set before the cancelled export, so that an attempt to write in spite of the cancel would
    // show up as an error.
    printer.pdfFailure = QStringLiteral("Could not save \"x.pdf\": the disk is full.");

    dialogs.fileAnswers << std::nullopt;
    trigger(harness, "mnuExportPdf");
    QVERIFY(printer.pdfFiles.isEmpty());
    QVERIFY(dialogs.errors.isEmpty());

    dialogs.fileAnswers << harness.seams.folder.path(QStringLiteral("x.pdf"));
    trigger(harness, "mnuExportPdf");
    QCOMPARE(dialogs.errors, QStringList{printer.pdfFailure});

    // Now neither the printer nor the other outputs can be had, so the preview has to report the
    // printer's own reason.
    printer.otherOutputs = false;
    printer.unavailable = QStringLiteral("The printing library cannot be opened.");
    trigger(harness, "mnuPrintPreview");
    // The list still holds the error from the failed PDF, so the preview's message is the second
    // entry.
    QCOMPARE(dialogs.errors.size(), 2);
    QCOMPARE(dialogs.errors[1], printer.unavailable);
    QVERIFY(printer.previews.isEmpty());
    QCOMPARE(harness.find<ByteTextEdit>(harness.textBoxName())->bytes(), QByteArray("kept"));
}

void PrintOutputsTest::previewWindowShowsEveryPage_data()
{
    addListingRows();
}

// The printing library's preview window, opened from the window's menu.
void PrintOutputsTest::previewWindowShowsEveryPage()
{
    QFETCH(QString, program);
    QFETCH(int, length);
    QFETCH(int, pageCount);
    LibraryOutputs outputs(program, length);
    WindowHarness& harness = outputs.harness;

    trigger(harness, "mnuPrintPreview");

    QPrintPreviewDialog* preview = nullptr;
    // The preview is modal and may take a moment to appear, so this polls while events are
    // handled. The assignment inside the check keeps the pointer from the try that succeeded; the
    // cast gives null while there is no modal window or it is of another type.
    QTRY_VERIFY((preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())));
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    QVERIFY(pages);
    // The preview may lay out its pages only after it is shown, so the count is waited for.
    QTRY_COMPARE(pages->pageCount(), pageCount);
    // The recorded listing must have as many pages as the preview shows; Print is clicked while
    // the preview is still open.
    QCOMPARE(printedPages(harness).size(), pageCount);
    preview->close();
    // Waits until the dialog is gone, since the window and the library it depends on are destroyed
    // when this function returns.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void PrintOutputsTest::pdfTextIsTheListing_data()
{
    addListingRows();
}

// The printing library's PDF, read back with pdftotext, page by page.
void PrintOutputsTest::pdfTextIsTheListing()
{
    // The reader is an outside program, so a machine without it skips the test instead of failing
    // it.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: scripts/setup.sh installs it");
    QFETCH(QString, program);
    QFETCH(int, length);
    QFETCH(int, pageCount);
    LibraryOutputs outputs(program, length);
    WindowHarness& harness = outputs.harness;
    const QString path = harness.seams.folder.path(QStringLiteral("listing.pdf"));
    harness.seams.dialogs.fileAnswers << path;

    trigger(harness, "mnuExportPdf");
    QVERIFY2(harness.seams.dialogs.errors.isEmpty(), qPrintable(harness.seams.dialogs.errors.join('\n')));

    QProcess reader;
    // The option -layout keeps the lines as they stand on the page, and the last argument sends
    // the text to standard output instead of a file.
    reader.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(-1));
    QCOMPARE(reader.exitCode(), 0);
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty. That part is dropped before the pages are counted.
    QStringList pdfPages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    if (pdfPages.last().trimmed().isEmpty())
        pdfPages.removeLast();
    const Pages printed = printedPages(harness);
    QCOMPARE(printed.size(), pageCount);
    QCOMPARE(pdfPages.size(), pageCount);
    // Both counts were checked just above, so the index stays in range in both lists. Comparing
    // page by page also catches a line that slipped onto the next page.
    for (int p = 0; p < pageCount; ++p)
        QCOMPARE(visibleLines(pdfPages[p].split(u'\n')), visibleLines(printed[p]));
}

QTEST_MAIN(PrintOutputsTest)
#include "tst_PrintOutputs.moc"
