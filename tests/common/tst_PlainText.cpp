// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EveryCode.h"
#include "DigitKey.h"
#include "PlainText.h"
#include "PlainTextFile.h"
#include "RecordFile.h"
#include "Records.h"
#include "TempFolder.h"

#include <QStringEncoder>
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
    void importNotesRecordFile_data();
    void importNotesRecordFile();
};

namespace {

// A letter of at least `size` bytes, in lines as a text file holds them.
QByteArray letter(qsizetype size, const QByteArray& line = "Hello world, this is a letter of some length.\r\n")
{
    QByteArray text;
    while (text.size() < size)
        text += line;
    return text;
}

// The text in UTF-16 with its byte-order mark, as editors write it.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

// What an earlier, longer save left after a record saved over it in place.
QByteArray withOldTail(const QByteArray& record, const QByteArray& tail)
{
    return record + tail;
}

}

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
    QTest::newRow("UTF-16 LE with its mark") << utf16("caf\u00E9 \u20AC\r\nok", QStringConverter::Utf16LE)
                                             << QByteArray("caf\xE9 \x80\r\nok");
    QTest::newRow("UTF-16 BE with its mark") << utf16("one\ntwo", QStringConverter::Utf16BE)
                                             << QByteArray("one\r\ntwo");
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
    QTest::newRow("UTF-16 character without a code")
        << utf16("a\r\n\u4E2D", QStringConverter::Utf16LE) << QStringLiteral("\"\u4E2D\" (U+4E2D) on line 2, column 1");
    QTest::newRow("UTF-16 cut short") << utf16("ab", QStringConverter::Utf16BE).chopped(1)
                                      << QStringLiteral("UTF-16 byte-order mark");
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

    // The first two letters read as a length the file holds: no length runs
    // past the end, but the bytes after the message read on as text.
    const QByteArray big = letter(40000);
    QTest::newRow("plain text over 8 KB") << big << Records::decodeTextRecord(big).message << true;
    const QByteArray western = letter(30000, "Caf\xE9 cr\xE8me, \x80 5 the cup.\n");
    QTest::newRow("Windows-1252 text over 8 KB") << western << Records::decodeTextRecord(western).message << true;
    // Larger than any record: the read stops inside a three-byte character.
    const QByteArray quoted = "Dear friend," + letter(200000, "\xE2\x80\x9Cquoted\xE2\x80\x9D ");
    QTest::newRow("UTF-8 text cut inside a character")
        << quoted << Records::decodeTextRecord(quoted).message << true;

    // Records with old bytes after them, left by a save in place.
    const QByteArray prose = letter(9000);
    QTest::newRow("short record, old text after it")
        << withOldTail(Records::encode(TextRecord{"Hi"}), "llo, an older and longer message\r\n") << QByteArray("Hi")
        << false;
    QTest::newRow("short plain record, old prose after it")
        << withOldTail(Records::encode(TextRecord{letter(2600)}), prose) << letter(2600) << false;
    const QByteArray cipher = DigitKey::encipher(prose, DigitKey::shiftValues("3141592653589793")).text;
    QTest::newRow("long ciphertext record, old ciphertext after it")
        << withOldTail(Records::encode(TextRecord{cipher}), cipher) << cipher << false;
    QTest::newRow("long keyed record of prose, old prose after it")
        << withOldTail(Records::encode(KeyedTextRecord{prose, 128}), prose) << prose << false;
    QTest::newRow("long workbench record of prose, old prose after it")
        << withOldTail(Records::encode(WorkbenchRecord{prose, "128 Bit Encryption", 0}), prose) << prose << false;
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

void PlainTextTest::importNotesRecordFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("noted");
    QTest::newRow("text record") << Records::encode(TextRecord{"Hello"}) << true;
    QTest::newRow("keyed text record") << Records::encode(KeyedTextRecord{"Hello", 128}) << true;
    QTest::newRow("workbench record") << Records::encode(WorkbenchRecord{"Hello", "128 Bit Encryption", 2}) << true;
    QTest::newRow("longest record") << Records::encode(TextRecord{QByteArray(65535, 'a')}) << true;
    QTest::newRow("empty record") << Records::encode(TextRecord{}) << true;
    QTest::newRow("plain text") << QByteArray("Hello world\r\n") << false;
    QTest::newRow("plain text over 8 KB") << letter(40000) << false;
    QTest::newRow("one letter") << QByteArray("x") << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

// The bytes are imported as they are all the same; the note says what they are.
void PlainTextTest::importNotesRecordFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, noted);
    TempFolder folder;
    const QString path = folder.write("file.txt", file);
    const auto imported = PlainTextFile::importText(path);
    QCOMPARE(imported.error, QString());
    QCOMPARE(imported.record, PlainText::fromFileBytes(file).text);
    QCOMPARE(!imported.note.isEmpty(), noted);
    if (noted) {
        QVERIFY2(imported.note.contains(QStringLiteral("use Load")), qPrintable(imported.note));
        QVERIFY2(imported.note.contains(QStringLiteral("\"file.txt\"")), qPrintable(imported.note));
    }
}

QTEST_GUILESS_MAIN(PlainTextTest)
#include "tst_PlainText.moc"
