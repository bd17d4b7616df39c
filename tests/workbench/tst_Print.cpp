// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingPrinter.h"
#include "Workbench.h"

#include <QTest>

// The printed listing of the message: pages, headers, lines of 120 characters.
class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void listingHasPagesAndLines_data();
    void listingHasPagesAndLines();
    void lineBreaksArePrintedWithinTheirLine();
    void printingChangesNothing();
};

namespace {

// Indexed by page number less one and compared exactly, so the differing spaces and brackets are
// part of the expected output.
const QList<QByteArray> kHeaders = {
    " Page (1)", "Page (2)", "Page (3)", " Page (4)", " Page (5)", " Page (6)", " Page 7 ", " Page 8", " Page 9",
};

// The codes run from 33 to 126 and repeat after 94. As 120 is no multiple of 94, neighbouring
// lines start 26 codes apart (33, then 59), so a line printed twice or left out shows up.
QByteArray numberedMessage(qsizetype length)
{
    QByteArray message(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        message[i] = char(33 + i % 94);
    return message;
}

QList<QList<QByteArray>> printed(const QByteArray& message)
{
    Workbench workbench;
    workbench.load({message, QByteArray(), 0});
    RecordingPrinter printer;
    workbench.print(printer);
    // QCOMPARE returns without a value on failure and so cannot stand in a function that returns
    // pages; qFatal stops the run instead.
    if (printer.documentsEnded != 1)
        qFatal("the listing did not end its document once");
    return printer.pages;
}

}

// A full page has 65 text lines of 120 characters, 7800 in all. A message that fills its last page
// exactly still gets another page, so 7800 gives 2 pages. The last length is that of the page's
// final line, which is why 7801 expects 0: its one extra character stands in the first text line
// of page 2.
void PrintTest::listingHasPagesAndLines_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<qsizetype>("lastTextLineLength");
    QTest::newRow("empty: one page of empty lines") << qsizetype(0) << 1 << qsizetype(0);
    QTest::newRow("7799: one page, last line of 119") << qsizetype(7799) << 1 << qsizetype(119);
    QTest::newRow("7800: a second page of empty lines") << qsizetype(7800) << 2 << qsizetype(0);
    QTest::newRow("7801: page 2 holds one character") << qsizetype(7801) << 2 << qsizetype(0);
    QTest::newRow("62400: a ninth page of empty lines") << qsizetype(62400) << 9 << qsizetype(0);
    QTest::newRow("65535: nine pages") << qsizetype(65535) << 9 << qsizetype(120);
    QTest::newRow("70000: stops after 65040") << qsizetype(70000) << 9 << qsizetype(120);
}

void PrintTest::listingHasPagesAndLines()
{
    QFETCH(qsizetype, length);
    QFETCH(int, pageCount);
    QFETCH(qsizetype, lastTextLineLength);

    const QByteArray message = numberedMessage(length);
    const QList<QList<QByteArray>> pages = printed(message);
    QCOMPARE(pages.size(), pageCount);

    QList<QByteArray> textLines;
    for (int page = 0; page < pages.size(); ++page) {
        const QList<QByteArray>& lines = pages[page];
        // Index 8 is the ninth page, cut to 6 heading lines and 22 text lines. That sets the
        // limit: 8 * 7800 + 22 * 120 = 65040 characters.
        QCOMPARE(lines.size(), page == 8 ? 28 : 71);
        QCOMPARE(lines[0], kHeaders[page]);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(lines[i], QByteArray());
        textLines += lines.mid(6);
    }
    // Text line j holds characters 120 j + 1 to 120 j + 120, or what of them exists.
    for (qsizetype j = 0; j < textLines.size(); ++j)
        QCOMPARE(textLines[j], message.mid(120 * j, 120));
    // For a shorter message left() gives the whole of it; for 70000 characters this shows that
    // nothing after 65040 is printed.
    QCOMPARE(textLines.join(), message.left(65040));
    QCOMPARE(textLines.last().size(), lastTextLineLength);
}

void PrintTest::lineBreaksArePrintedWithinTheirLine()
{
    QByteArray message = numberedMessage(300);
    message.replace(100, 2, "\r\n");
    // This pair straddles the line boundary: '\r' is the 120th character of the first line and
    // '\n' opens the second. Both replacements keep the length at 300, so the third line holds 300
    // - 240 = 60.
    message.replace(119, 2, "\r\n");
    const QList<QList<QByteArray>> pages = printed(message);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0][6], message.left(120));
    QVERIFY(pages[0][6].endsWith('\r'));
    QVERIFY(pages[0][7].startsWith('\n'));
    QCOMPARE(pages[0][7].size(), 120);
    QCOMPARE(pages[0][8].size(), 60);
}

void PrintTest::printingChangesNothing()
{
    Workbench workbench;
    workbench.load({numberedMessage(9000), "128 Bit Encryption", 3});
    // These steps move flags, counters, slots and the skip count off their starting values, so a
    // print that reset any of them would be noticed.
    workbench.tick();
    workbench.shift(1, +1);
    workbench.skipSet();
    workbench.shift(2, -1);
    const WorkbenchRecord before = workbench.record();
    QList<QByteArray> slotsBefore;
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        slotsBefore << workbench.slotText(slot);

    RecordingPrinter printer;
    workbench.print(printer);
    QCOMPARE(printer.pages.size(), 2);
    QCOMPARE(workbench.record(), before);
    for (int slot = 1; slot <= Workbench::kSlotCount; ++slot)
        QCOMPARE(workbench.slotText(slot), slotsBefore[slot - 1]);
    QCOMPARE(workbench.counter(2), -1);
    QCOMPARE(workbench.skipCount(), 1);
    QCOMPARE(workbench.transpositionCount(), qint16(3));
}

QTEST_GUILESS_MAIN(PrintTest)
#include "tst_Print.moc"
