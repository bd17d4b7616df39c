// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CipherTool.h"
#include "RecordingPrinter.h"

#include <QTest>

class CipherToolPrintTest : public QObject {
    Q_OBJECT

private slots:
    void listing_data();
    void listing();
    void lineBreaksStayInsideTheirPiece();
};

namespace {

const QList<QByteArray> kHeaders = {
    "  Page (1)   ", "  Page (2)", "  Page (3)  ", "  Page (4)  ", "  Page (5)  ", " Page (6)",
};

// A text whose pieces differ from line to line and page to page: 89 does not
// divide 120, so a piece cut at a wrong offset reads differently.
QByteArray patterned(int length)
{
    QByteArray text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        text[i] = char('!' + i % 89);
    return text;
}

}

void CipherToolPrintTest::listing_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("printed");       // characters printed, from the first
    QTest::addColumn<QByteArray>("lastPageFirstLine");

    QTest::newRow("empty text: one page of empty lines") << 0 << 1 << 0 << QByteArray();
    QTest::newRow("7800 characters: second page empty") << 7800 << 2 << 7800 << QByteArray();
    QTest::newRow("39000 characters: sixth page empty") << 39000 << 6 << 39000 << QByteArray();
    QTest::newRow("39001 characters: sixth page starts at 39001") << 39001 << 6 << 39001
                                                                  << patterned(39001).mid(39000);
    QTest::newRow("50000 characters: stops after 46800") << 50000 << 6 << 46800
                                                         << patterned(50000).mid(39000, 120);
}

void CipherToolPrintTest::listing()
{
    QFETCH(int, length);
    QFETCH(int, pages);
    QFETCH(int, printed);
    QFETCH(QByteArray, lastPageFirstLine);

    CipherTool tool;
    const QByteArray text = patterned(length);
    tool.editText(text);
    RecordingPrinter printer;
    tool.print(printer);

    QCOMPARE(printer.documentsEnded, 1);
    QCOMPARE(printer.pages.size(), pages);
    QByteArray listed;
    for (int page = 0; page < pages; ++page) {
        const QList<QByteArray>& lines = printer.pages[page];
        QCOMPARE(lines.size(), 1 + 4 + 65);
        QCOMPARE(lines[0], kHeaders[page]);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(lines[i], QByteArray());
        for (int i = 5; i < lines.size(); ++i) {
            QVERIFY(lines[i].size() <= 120);
            // Only the piece where the text ends may be short.
            if (i > 5 && lines[i - 1].size() < 120)
                QCOMPARE(lines[i], QByteArray());
            listed += lines[i];
        }
    }
    QCOMPARE(listed, text.left(printed));
    QCOMPARE(printer.pages.last()[5], lastPageFirstLine);
}

void CipherToolPrintTest::lineBreaksStayInsideTheirPiece()
{
    CipherTool tool;
    const QByteArray text = QByteArray(118, 'a') + "\r\nbc";
    tool.editText(text);
    RecordingPrinter printer;
    tool.print(printer);
    QCOMPARE(printer.pages.size(), 1);
    QCOMPARE(printer.pages[0][5], QByteArray(118, 'a') + "\r\n");
    QCOMPARE(printer.pages[0][6], QByteArray("bc"));
}

QTEST_GUILESS_MAIN(CipherToolPrintTest)
#include "tst_CipherToolPrint.moc"
