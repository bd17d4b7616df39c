// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EveryCode.h"
#include "PlainText.h"
#include "PlainTextFile.h"
#include "RecordFile.h"
#include "Records.h"
#include "TempFolder.h"

#include <QTest>

// Plain text files in and out, and the note a Load gives a file that is
// plain text rather than a record.
class PlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyCodeSurvivesExportThenImport();
    void importReadsTextFiles_data();
    void importReadsTextFiles();
    void importRefusesCharacterWithoutCode_data();
    void importRefusesCharacterWithoutCode();
    void loadNotesPlainText_data();
    void loadNotesPlainText();
};

// Lone CR and lone LF, the pair CR LF, TAB, the control codes and the five
// codes Windows-1252 leaves unassigned all come back as they were.
void PlainTextTest::everyCodeSurvivesExportThenImport()
{
    const QByteArray codes = everyCode();
    const QByteArray mixed = codes + "\r\n" + codes.mid(9, 6) + "\n\r" + codes;
    TempFolder folder;
    for (const QByteArray& text : {codes, mixed}) {
        const QString path = folder.path("text.txt");
        QCOMPARE(PlainTextFile::exportText(path, text), QString());
        const QByteArray file = folder.read("text.txt");
        QVERIFY(!file.contains('\n') || file.count('\n') == file.count("\r\n"));
        const auto imported = PlainTextFile::importText(path);
        QCOMPARE(imported.error, QString());
        QCOMPARE(imported.record, text);
    }
}

void PlainTextTest::importReadsTextFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("LF line ends") << QByteArray("one\ntwo\n") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("CR LF line ends") << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo");
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc") << QByteArray("a\r\nb\r\nc");
    QTest::newRow("UTF-8 accents and euro") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QByteArray("caf\xE9 \x80");
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBFHi") << QByteArray("Hi");
    // Bytes that begin a UTF-8 character at the very end, with nothing after
    // them, are no UTF-8: the file is Windows-1252, read to its last byte.
    QTest::newRow("Windows-1252 accent at the end") << QByteArray("caf\xE9") << QByteArray("caf\xE9");
    QTest::newRow("Windows-1252 accent and euro at the end") << QByteArray("a\xE9\x80") << QByteArray("a\xE9\x80");
    QTest::newRow("UTF-8 character cut short") << QByteArray("ab\xE2\x82") << QByteArray("ab\xE2\x82");
    QTest::newRow("Windows-1252 bytes") << QByteArray("caf\xE9 \x80\n") << QByteArray("caf\xE9 \x80\r\n");
    QTest::newRow("Windows-1252 unassigned") << QByteArray("\x81\x8D\x8F\x90\x9D") << QByteArray("\x81\x8D\x8F\x90\x9D");
    QTest::newRow("control picture") << QByteArray("a\xE2\x90\x8A") << QByteArray("a\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
}

void PlainTextTest::importReadsTextFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, text);
    const PlainText::Imported imported = PlainText::fromFileBytes(file);
    QCOMPARE(imported.refusal, QString());
    QCOMPARE(imported.text, text);
}

void PlainTextTest::importRefusesCharacterWithoutCode_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("named");
    QTest::newRow("first character") << QByteArray("\xE2\x98\x83 snow") << QStringLiteral("\"\u2603\" (U+2603) on line 1, column 1");
    QTest::newRow("after CR LF lines")
        << QByteArray("one\r\ntwo\r\nab\xE2\x86\x92") << QStringLiteral("\"\u2192\" (U+2192) on line 3, column 3");
    QTest::newRow("after LF lines") << QByteArray("x\nyz\xCE\xA9") << QStringLiteral("\"\u03A9\" (U+03A9) on line 2, column 3");
    QTest::newRow("outside the basic plane")
        << QByteArray("ok \xF0\x9F\x98\x80") << QStringLiteral("\"\U0001F600\" (U+1F600) on line 1, column 4");
}

void PlainTextTest::importRefusesCharacterWithoutCode()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, named);
    TempFolder folder;
    const QString path = folder.write("letter.txt", file);
    const auto imported = PlainTextFile::importText(path);
    QVERIFY(!imported.ok());
    QVERIFY2(imported.error.contains(named), qPrintable(imported.error));
    QVERIFY2(imported.error.contains(path), qPrintable(imported.error));
    QVERIFY(imported.record.isEmpty());
}

void PlainTextTest::loadNotesPlainText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("noted");
    QTest::newRow("plain text") << QByteArray("Hello world") << QByteArray("llo world") << true;
    QTest::newRow("one byte") << QByteArray("H") << QByteArray() << true;
    QTest::newRow("text record") << Records::encode(TextRecord{"Hello"}) << QByteArray("Hello") << false;
    QTest::newRow("keyed text record") << Records::encode(KeyedTextRecord{"Hi", 128}) << QByteArray("Hi") << false;
    QTest::newRow("workbench record") << Records::encode(WorkbenchRecord{"Hi", "128 Bit Encryption", 2})
                                      << QByteArray("Hi") << false;
    QTest::newRow("empty file") << QByteArray() << QByteArray() << false;
}

// The reading rule holds all the same: the note only adds a hint.
void PlainTextTest::loadNotesPlainText()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, message);
    QFETCH(bool, noted);
    TempFolder folder;
    const QString path = folder.write("file.txt", file);
    const auto loaded = RecordFile::loadTextRecord(path);
    QVERIFY(loaded.ok());
    QCOMPARE(loaded.record.message, message);
    QCOMPARE(!loaded.note.isEmpty(), noted);
    if (noted)
        QVERIFY2(loaded.note.contains(QStringLiteral("Import Text")), qPrintable(loaded.note));
}

QTEST_GUILESS_MAIN(PlainTextTest)
#include "tst_PlainText.moc"
