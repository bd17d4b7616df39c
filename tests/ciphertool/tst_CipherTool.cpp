// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CipherTool.h"
#include "KeyPrompt.h"
#include "ScriptedDialogs.h"

#include <QTest>

class CipherToolTest : public QObject {
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void refusedCommandsChangeNothing_data();
    void refusedCommandsChangeNothing();
    void givenKeyIsUsedAsItIs_data();
    void givenKeyIsUsedAsItIs();
    void eraseAndLoadLeaveTheDoubleKeyAlone();
};

namespace {

const QString kCipherMessage = QStringLiteral("Enter 1 to 32 Digit Number ");
const QString kDecipherMessage = QStringLiteral("Enter Correct 1 to 32 Digit Number used to cipher message ");

QByteArray repeated(const QByteArray& piece, int times)
{
    return piece.repeated(times);
}

QList<std::optional<QString>> answersOf(const QStringList& answers)
{
    QList<std::optional<QString>> scripted;
    for (const QString& answer : answers)
        scripted << answer;
    return scripted;
}

// Cipher or Decipher as the window runs it: the key asked for first.
QString promptedCommand(CipherTool& tool, Dialogs& dialogs, bool decipher)
{
    const QString& message = decipher ? CipherTool::decipherPrompt() : CipherTool::cipherPrompt();
    const QByteArray key = KeyPrompt::ask(dialogs, message, tool.doubleKey());
    return decipher ? tool.decipher(key) : tool.cipher(key);
}

}

void CipherToolTest::commands_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("doubleKey");
    QTest::addColumn<bool>("decipher");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("bits");

    QTest::newRow("empty text, key 1: 64 slashes") << QByteArray() << false << false << QStringList{"1"}
                                                   << QByteArray(64, '/') << 8;
    QTest::newRow("AB, key 12: BD and 31 pairs /0") << QByteArray("AB") << false << false << QStringList{"12"}
                                                    << "BD" + repeated("/0", 31) << 16;
    QTest::newRow("deciphered back: AB and 62 dots") << "BD" + repeated("/0", 31) << false << true
                                                     << QStringList{"12"} << "AB" + QByteArray(62, '.') << 16;
    QTest::newRow("double key turns 12 into 1221") << QByteArray("AB") << true << false << QStringList{"12"}
                                                   << "BD0/" + repeated("/00/", 15) << 32;
    QTest::newRow("60 characters: first 57 used, 58 to 60 ignored")
        << QByteArray() << false << false << QStringList{QString(57, u'1') + "abc"} << QByteArray(64, '/') << 456;
    QTest::newRow("double 32-digit key: key and 25 of its reverse")
        << QByteArray() << true << false << QStringList{QString(31, u'0') + "9"}
        << QByteArray(31, '.') + "77" + QByteArray(31, '.') << 456;
    QTest::newRow("blank lowers by 16 on Cipher") << QByteArray("aa") << false << false << QStringList{" 1"}
                                                  << "Qb" + repeated("\x1E/", 31) << 16;
    QTest::newRow("blank raises by 16 on Decipher") << QByteArray("aa") << false << true << QStringList{" 1"}
                                                    << QByteArray("q`") << 16;
    QTest::newRow("slash lowers by 1") << QByteArray("b") << false << false << QStringList{"/"}
                                       << "a" + QByteArray(63, '-') << 8;
    QTest::newRow("letter refused, prompt again") << QByteArray("AB") << false << false << QStringList{"1a", "12"}
                                                  << "BD" + repeated("/0", 31) << 16;
    QTest::newRow("colon, the code after 9, refused") << QByteArray("AB") << false << false << QStringList{"9:", "12"}
                                                      << "BD" + repeated("/0", 31) << 16;
    QTest::newRow("character without a code refused") << QByteArray("AB") << false << false
                                                       << QStringList{QString::fromUtf8("1\u4E00"), "12"}
                                                       << "BD" + repeated("/0", 31) << 16;
    QTest::newRow("key 0 keeps characters, dots still added") << QByteArray("xyz") << false << false
                                                              << QStringList{"0"} << "xyz" + QByteArray(61, '.') << 8;
    QTest::newRow("64 characters get no dots") << QByteArray(64, 'A') << false << false << QStringList{"1"}
                                               << QByteArray(64, 'B') << 8;
    QTest::newRow("Decipher never pads") << QByteArray("BC") << false << true << QStringList{"1"}
                                         << QByteArray("AB") << 8;
    QTest::newRow("line break shifted like any character") << QByteArray("\r\n") << false << false
                                                           << QStringList{"1"} << "\x0E\x0B" + QByteArray(62, '/') << 8;
    QTest::newRow("text beyond 32767 characters") << QByteArray(40000, 'A') << false << false << QStringList{"1"}
                                                  << QByteArray(40000, 'B') << 8;
}

void CipherToolTest::commands()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, doubleKey);
    QFETCH(bool, decipher);
    QFETCH(QStringList, answers);
    QFETCH(QByteArray, result);
    QFETCH(int, bits);

    CipherTool tool;
    tool.editText(text);
    tool.setDoubleKey(doubleKey);
    ScriptedDialogs dialogs;
    dialogs.promptAnswers = answersOf(answers);

    const QString note = promptedCommand(tool, dialogs, decipher);
    QCOMPARE(note, QString());
    QCOMPARE(tool.text(), result);
    QCOMPARE(tool.bitStrength(), qint16(bits));
    QCOMPARE(dialogs.prompts, QStringList(answers.size(), decipher ? kDecipherMessage : kCipherMessage));
    QCOMPARE(tool.doubleKey(), doubleKey);
}

void CipherToolTest::refusedCommandsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("decipher");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("prompts");

    QTest::newRow("cancelled prompt") << QByteArray("abc") << false << QStringList{} << 1;
    QTest::newRow("empty answer") << QByteArray("abc") << true << QStringList{""} << 1;
    QTest::newRow("letter, then cancelled") << QByteArray("abc") << false << QStringList{"5x"} << 2;
    QTest::newRow("code above 255") << QByteArray("\xFA") << false << QStringList{"9"} << 1;
    QTest::newRow("blank key takes a control code below 0") << QByteArray("\x05") << false << QStringList{" "} << 1;
    QTest::newRow("Decipher below 0") << QByteArray("a\x01") << true << QStringList{"02"} << 1;
    QTest::newRow("padding dot below 0") << QByteArray("z") << false << QStringList{"0\x01"} << 1;
}

void CipherToolTest::refusedCommandsChangeNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, decipher);
    QFETCH(QStringList, answers);
    QFETCH(int, prompts);

    CipherTool tool;
    ScriptedDialogs earlier;
    earlier.promptAnswers = {QStringLiteral("000")};
    QCOMPARE(promptedCommand(tool, earlier, false), QString());
    QCOMPARE(tool.bitStrength(), qint16(24));
    tool.editText(text);

    ScriptedDialogs dialogs;
    dialogs.promptAnswers = answersOf(answers);
    const QString note = promptedCommand(tool, dialogs, decipher);
    QVERIFY(!note.isEmpty());
    QCOMPARE(tool.text(), text);
    QCOMPARE(tool.bitStrength(), qint16(24));
    QCOMPARE(dialogs.prompts.size(), prompts);
}

// The key a caller hands over is the whole key: the double-key flag shaped it
// already and is not applied a second time.
void CipherToolTest::givenKeyIsUsedAsItIs_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("decipher");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("bits");

    QTest::newRow("key 12 on AB") << QByteArray("12") << false << "BD" + repeated("/0", 31) << 16;
    QTest::newRow("key 12 deciphers BD") << QByteArray("12") << true << QByteArray("@@") << 16;
    QTest::newRow("mirrored key 1221") << QByteArray("1221") << false << "BD0/" + repeated("/00/", 15) << 32;
}

void CipherToolTest::givenKeyIsUsedAsItIs()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, decipher);
    QFETCH(QByteArray, result);
    QFETCH(int, bits);

    CipherTool tool;
    tool.setDoubleKey(true);
    tool.editText("AB");
    QCOMPARE(decipher ? tool.decipher(key) : tool.cipher(key), QString());
    QCOMPARE(tool.text(), result);
    QCOMPARE(tool.bitStrength(), qint16(bits));

    const QByteArray before = tool.text();
    QVERIFY(!tool.cipher(QByteArray()).isEmpty());
    QCOMPARE(tool.text(), before);
    QCOMPARE(tool.bitStrength(), qint16(bits));
}

void CipherToolTest::eraseAndLoadLeaveTheDoubleKeyAlone()
{
    CipherTool tool;
    tool.setDoubleKey(true);
    tool.load(KeyedTextRecord{"AB", 128});
    QCOMPARE(tool.text(), QByteArray("AB"));
    QCOMPARE(tool.bitStrength(), qint16(128));
    QCOMPARE(tool.record(), (KeyedTextRecord{"AB", 128}));

    tool.erase();
    QCOMPARE(tool.text(), QByteArray());
    QCOMPARE(tool.bitStrength(), qint16(0));
    QVERIFY(tool.doubleKey());
}

QTEST_GUILESS_MAIN(CipherToolTest)
#include "tst_CipherTool.moc"
