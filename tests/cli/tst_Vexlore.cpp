// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CipherSolver.h"
#include "CipherTool.h"
#include "KeyPrompt.h"
#include "PlainText.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "Transposition.h"
#include "VexloreRun.h"
#include "Workbench.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

// The command-line tool, run as users run it: its output files must hold
// exactly what the programs' own models make, and a failure must leave no
// output file behind.
class VexloreTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, and first calls the slot of the same name with
    // _data, if there is one, to fill the rows that QFETCH reads.
    void cipherAsCipherTool_data();
    void cipherAsCipherTool();
    void transposeAsWorkbench_data();
    void transposeAsWorkbench();
    void convertBothWays();
    void standardInputAndOutput();
    void puzzleBreaksAt128Bits();
    void solveAndAnalyseAsSolver();
    void analyseKeepsTheOrderOfItsFiles();
    void locksAreKept();
    void failureLeavesNoOutput_data();
    void failureLeavesNoOutput();
    void failureKeepsExistingOutput();
    void tooLongForARecord_data();
    void tooLongForARecord();
    void helpAndVersion();
    void usageErrorSaysWhatIsWrong_data();
    void usageErrorSaysWhatIsWrong();
    void plainTextInputIsWarnedOf_data();
    void plainTextInputIsWarnedOf();
};

using namespace VexloreRun;

namespace {

// 127 characters, an odd count, so the first coding step adds a dot. The CR LF breaks give the
// solver test a first line to cut out.
const QByteArray kPlain("Meet me at the old mill at midnight.\r\nBring the second key and the map;\r\n"
                        "come alone, and tell nobody where we are going or why.");

// The cipher tool's own Cipher or Decipher, the key typed at its prompt.
QByteArray cipherToolResult(const QByteArray& text, const QString& key, bool doubleKey, bool decipher)
{
    CipherTool tool;
    tool.editText(text);
    tool.setDoubleKey(doubleKey);
    ScriptedDialogs dialogs;
    dialogs.promptAnswers = {key};
    const QString& message = decipher ? CipherTool::decipherPrompt() : CipherTool::cipherPrompt();
    const QByteArray typed = KeyPrompt::ask(dialogs, message, doubleKey);
    // Both calls return a refusal, not a text. The result replaces the text inside the tool, which
    // is why it is read back from there.
    const QString refusal = decipher ? tool.decipher(typed) : tool.cipher(typed);
    // An empty array stands for a refusal, so a caller whose key might be refused has to check for
    // it.
    return refusal.isEmpty() ? tool.text() : QByteArray();
}

}

void VexloreTest::cipherAsCipherTool_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("doubleKey");
    QTest::addColumn<bool>("decipher");
    // The inputs come in three record types, while the output is compared as a plain text record
    // whatever went in, so the strength and the workbench fields must not carry over.
    const QByteArray keyed = Records::encode(KeyedTextRecord{kPlain, 128});
    const QByteArray shortText = Records::encode(WorkbenchRecord{"Hi", "8 Bit Encryption", 3});
    QTest::newRow("cipher") << record(kPlain) << "3141592653589793" << false << false;
    // The cipher pads with dots up to 64 characters, so these two letters come out longer than
    // they went in.
    QTest::newRow("cipher pads a short text") << shortText << "12" << false << false;
    QTest::newRow("cipher with the double key") << keyed << "12345" << true << false;
    // The longest key has 57 digits. With 70 typed, the tool must deal with the surplus in the
    // same way as the prompt does.
    QTest::newRow("cipher with a key beyond 57") << record(kPlain) << QString(70, u'7') << false << false;
    // '/' lies one code below '0' and is accepted all the same, whereas a character above 9 is
    // refused, as the 12a row of failureLeavesNoOutput shows.
    QTest::newRow("key characters below 0") << record(kPlain) << "9/9" << false << false;
    QTest::newRow("decipher") << record("Vhgx%p`&dx") << "3141" << false << true;
    QTest::newRow("decipher with the double key") << keyed << "1" << true << true;
}

void VexloreTest::cipherAsCipherTool()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, key);
    QFETCH(bool, doubleKey);
    QFETCH(bool, decipher);
    const QByteArray expected = cipherToolResult(Records::decodeTextRecord(input).message, key, doubleKey, decipher);
    // The helper gives an empty text on a refusal; without this check such a row would hold the
    // tool to a meaningless expectation.
    QVERIFY(!expected.isEmpty());

    TempFolder folder;
    QStringList arguments{decipher ? "decipher" : "cipher", "--key", key, folder.write("in.txt", input),
                          folder.path("out.txt")};
    // Options go in at index 1, just behind the command, because an option in front of the command
    // is a usage error.
    if (doubleKey)
        arguments.insert(1, "--double");
    const Run run = vexlore(arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(folder.read("out.txt"), record(expected));

    // The same run once more with --text: the same characters, now written as plain text. A second
    // output name keeps the record file of the first run from being read by mistake.
    arguments.insert(1, "--text");
    arguments.last() = folder.path("out-text.txt");
    QCOMPARE(vexlore(arguments).status, 0);
    QCOMPARE(folder.read("out-text.txt"), PlainText::toFileBytes(expected));
}

void VexloreTest::transposeAsWorkbench_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("steps");
    // Coding adds a dot to an odd length, so the five letters become a record of six characters.
    QTest::newRow("code once, odd length") << QByteArray("KLMNO") << "--code" << 1;
    QTest::newRow("code three times") << kPlain << "--code" << 3;
    QTest::newRow("decode twice") << kPlain << "--decode" << 2;
}

void VexloreTest::transposeAsWorkbench()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, option);
    QFETCH(int, steps);
    QByteArray expected = text;
    // Each step works on the result of the one before. Coding kPlain three times therefore adds
    // one dot only: 127 characters become 128 at the first step and stay even.
    for (int step = 0; step < steps; ++step)
        expected = option == "--code" ? Transposition::code(expected) : Transposition::decode(expected);

    TempFolder folder;
    // The count is joined to the option with = here; other tests pass it as an argument of its
    // own, so both spellings are covered.
    const Run run = vexlore({"transpose", option + "=" + QString::number(steps), folder.write("in.txt", record(text)),
                             folder.path("out.txt")});
    QCOMPARE(run.status, 0);
    QCOMPARE(folder.read("out.txt"), record(expected));
}

void VexloreTest::convertBothWays()
{
    // All 256 codes, so that control characters and the upper half go through the conversion too.
    QByteArray codes;
    for (int code = 0; code < 256; ++code)
        codes += char(code);
    TempFolder folder;
    // The strength of 456 does not survive: the plain text is made from the characters alone, and
    // the way back yields a plain text record.
    const QString recordFile = folder.write("record.txt", Records::encode(KeyedTextRecord{codes, 456}));

    QCOMPARE(vexlore({"convert", "--to-text", recordFile, folder.path("plain.txt")}).status, 0);
    QCOMPARE(folder.read("plain.txt"), PlainText::toFileBytes(codes));

    QCOMPARE(vexlore({"convert", "--from-text", folder.path("plain.txt"), folder.path("back.txt")}).status, 0);
    // The lone LF and the lone CR among the codes must come back unchanged, although the bare LF
    // of the next file is turned into CR LF.
    QCOMPARE(folder.read("back.txt"), record(codes));

    folder.write("lf.txt", "one\ntwo");
    QCOMPARE(vexlore({"convert", "--from-text", folder.path("lf.txt"), folder.path("lf-record.txt")}).status, 0);
    QCOMPARE(folder.read("lf-record.txt"), record("one\r\ntwo"));
}

void VexloreTest::standardInputAndOutput()
{
    // The first dash stands for standard input, the second for standard output.
    const Run toText = vexlore({"convert", "--to-text", "-", "-"}, record("a\r\nb"));
    QCOMPARE(toText.status, 0);
    QCOMPARE(toText.out, QByteArray("a\r\nb"));

    const Run solved = vexlore({"solve", "-", "-"}, record(cipherToolResult(kPlain, "31415", false, false)));
    QCOMPARE(solved.status, 0);
    // The expected text is the solver's own answer to the same ciphertext, not kPlain, so the test
    // holds the tool to the solver and does not judge how well the solver does.
    QCOMPARE(solved.out, record(CipherSolver::solve(cipherToolResult(kPlain, "31415", false, false)).plainText));
    // The report does not mix with the text.
    QVERIFY2(solved.err.contains("key"), solved.err.constData());

    // Code 1 less 9 falls below 0, so the text cannot be deciphered with this key, and not a byte
    // may reach standard output.
    const Run refused = vexlore({"decipher", "--key", "9", "-", "-"}, record("\x01"));
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.out, QByteArray());
}

// The puzzle's key is random, so the test breaks it the way
// tests/puzzle/tst_PuzzleToWorkbench does: at "128 Bit Encryption" in the
// workbench model, lowering each key position until its slot reads right.
void VexloreTest::puzzleBreaksAt128Bits()
{
    TempFolder folder;
    const QString input = folder.write("plain.txt", record(kPlain));
    QCOMPARE(vexlore({"puzzle", input, folder.path("one.txt")}).status, 0);
    QCOMPARE(vexlore({"puzzle", input, folder.path("two.txt")}).status, 0);
    const QByteArray puzzle = Records::decodeTextRecord(folder.read("one.txt")).message;
    // Unlike the cipher with a short text, the puzzle adds no padding, and it leaves the odd
    // length of 127 alone.
    QCOMPARE(puzzle.size(), kPlain.size());
    QVERIFY(puzzle != kPlain);
    QVERIFY2(folder.read("one.txt") != folder.read("two.txt"), "every run draws a fresh key");

    Workbench workbench;
    workbench.load(Records::decodeWorkbenchRecord(folder.read("one.txt")));
    workbench.setBitSelection("128 Bit Encryption");
    workbench.tick();
    // 128 bits at 8 bits a digit make 16 key positions.
    QCOMPARE(workbench.keyPeriod(), 16);
    for (int position = 1; position <= 16; ++position) {
        int clicks = 0;
        // With a key digit of 4 the M of kPlain shows as Q, and four steps down bring it back. The
        // limit of ten ends the loop when a slot never reads right.
        while (workbench.slotText(position) != kPlain.mid(position - 1, 1) && clicks < 10) {
            QCOMPARE(workbench.shift(position, -1), QString());
            ++clicks;
        }
        // The number of clicks is the key digit. None would mean a character left as it was, and
        // ten that no digit fits, so the puzzle must draw its digits from 1 to 9.
        QVERIFY2(clicks >= 1 && clicks <= 9, qPrintable(QStringLiteral("position %1").arg(position)));
    }
    // The slots were matched against the first 16 characters only; once applied, the same shifts
    // have to put all 127 right.
    QCOMPARE(workbench.apply(), QString());
    QCOMPARE(workbench.message(), kPlain);
}

void VexloreTest::solveAndAnalyseAsSolver()
{
    // Four copies give the solver 508 characters to work on for a key of ten digits. The coding
    // step on top makes it find the number of riffle steps as well as the key.
    const QByteArray cipher = Transposition::code(cipherToolResult(kPlain.repeated(4), "2718281828", false, false));
    const Solution solution = CipherSolver::solve(cipher);
    // After a refusal the fields compared below would mean nothing.
    QVERIFY(solution.refusal.isEmpty());

    TempFolder folder;
    const QString input = folder.write("cipher.txt", record(cipher));
    const Run solved = vexlore({"solve", input, folder.path("solved.txt")});
    QCOMPARE(solved.status, 0);
    QCOMPARE(folder.read("solved.txt"), record(solution.plainText));
    // With the text in a file the report goes to standard output. When the text itself goes there,
    // the report moves to standard error, as standardInputAndOutput checks.
    QVERIFY(solved.out.contains("key " + solution.key));

    const Run analysed = vexlore({"analyse", "--json", input});
    QCOMPARE(analysed.status, 0);
    const QJsonObject report = QJsonDocument::fromJson(analysed.out).object();
    QCOMPARE(report.value("key").toString().toLatin1(), solution.key);
    // The report lists five periods, and the first of them has to be the one the solver chose.
    QCOMPARE(report.value("periods").toArray().size(), 5);
    const QJsonObject best = report.value("periods").toArray().first().toObject();
    QCOMPARE(best.value("period").toInt(), solution.period);
    QCOMPARE(best.value("riffleSteps").toInt(), solution.decodeSteps);
    const QByteArray firstLine = solution.plainText.left(solution.plainText.indexOf('\r'));
    QCOMPARE(report.value("firstLine").toString().toLatin1(), firstLine);

    const Run text = vexlore({"analyse", input});
    QCOMPARE(text.status, 0);
    QVERIFY(text.out.contains("key: " + solution.key));
    QVERIFY(text.out.contains("first line: " + firstLine));
}

// The files are analysed on every core; the reports come in the order of
// the files, each the one the file alone gets, and a failing file in
// between is reported after them.
void VexloreTest::analyseKeepsTheOrderOfItsFiles()
{
    TempFolder folder;
    QStringList arguments{"analyse", "--json"};
    QList<Solution> solutions;
    // Keys of 10, 5, 1, 12, 7 and 2 digits, so that a report in the wrong place gives itself away
    // by its key.
    const QStringList keys{"2718281828", "31415", "9", "161803398874", "4142135", "27"};
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QByteArray cipher = cipherToolResult(kPlain.repeated(2), keys[k], false, false);
        solutions << CipherSolver::solve(cipher);
        arguments << folder.write(QStringLiteral("cipher%1.txt").arg(k), record(cipher));
        // The missing file goes in fourth, between two good ones, so the tool has to carry on past
        // it.
        if (k == 2)
            arguments << folder.path("missing.txt");
    }
    const Run analysed = vexlore(arguments);
    // One failed file is enough for status 1, even though the reports of the others are still
    // written.
    QCOMPARE(analysed.status, 1);
    QVERIFY(analysed.err.contains("missing.txt"));
    const QJsonArray reports = QJsonDocument::fromJson(analysed.out).array();
    // Six reports for seven files: the missing one leaves no gap in the array, so the same index
    // serves the reports, the keys and the solutions.
    QCOMPARE(reports.size(), keys.size());
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QJsonObject report = reports[k].toObject();
        QCOMPARE(report.value("file").toString(), folder.path(QStringLiteral("cipher%1.txt").arg(k)));
        QCOMPARE(report.value("key").toString().toLatin1(), solutions[k].key);
    }
}

// A locked digit stays in the key whatever the text says, is reported as
// locked, and a lock beyond the period found is refused.
void VexloreTest::locksAreKept()
{
    const QByteArray cipher = cipherToolResult(kPlain, "2718281828", false, false);
    TempFolder folder;
    const QString input = folder.write("cipher.txt", record(cipher));
    const Solution free = CipherSolver::solve(cipher);
    // The solver finds the true key without a lock, so a digit that differs below can only be due
    // to one.
    QCOMPARE(free.key, QByteArray("2718281828"));

    // A lock may follow its option as an argument of its own or after =. Position 3 holds 1 in the
    // found key and is forced to 5, which gives 2758281828; position 10 is 8 already, so its lock
    // changes nothing.
    const Run solved = vexlore({"solve", "--lock", "3=5", "--lock=10=8", input, folder.path("solved.txt")});
    QCOMPARE(solved.status, 0);
    QVERIFY2(solved.out.contains("key 2758281828"), solved.out.constData());

    const Run analysed = vexlore({"analyse", "--json", "--lock", "3=5", input});
    QCOMPARE(analysed.status, 0);
    const QJsonObject report = QJsonDocument::fromJson(analysed.out).object();
    QCOMPARE(report.value("key").toString(), QStringLiteral("2758281828"));
    const QJsonArray positions = report.value("positions").toArray();
    QCOMPARE(positions.size(), 10);
    for (qsizetype k = 0; k < positions.size(); ++k) {
        const QJsonObject position = positions[k].toObject();
        QCOMPARE(position.value("position").toInt(), k + 1);
        // Turns the key's character into a number: '7' is 55, and 55 less the 48 of '0' is 7.
        QCOMPARE(position.value("digit").toInt(), int(report.value("key").toString()[k].unicode() - u'0'));
        // Index 2 is position 3, the only lock in this run.
        QCOMPARE(position.value("locked").toBool(), k == 2);
        const QJsonArray alternatives = position.value("alternatives").toArray();
        QCOMPARE(alternatives.size(), 3);
        // Starts at 1 so that each alternative has one before it to compare with. Equal
        // probabilities are allowed.
        for (qsizetype a = 1; a < alternatives.size(); ++a)
            QVERIFY(alternatives[a - 1].toObject().value("probability").toDouble()
                    >= alternatives[a].toObject().value("probability").toDouble());
        // A position reported as sure has to carry its likeliest digit. Elsewhere the key's digit
        // may differ from the likeliest, as a locked one can, so the probabilities are compared
        // only where the two digits agree.
        const QJsonObject likeliest = alternatives.first().toObject();
        if (position.value("sure").toBool())
            QCOMPARE(likeliest.value("digit").toInt(), position.value("digit").toInt());
        if (likeliest.value("digit") == position.value("digit"))
            QCOMPARE(likeliest.value("probability").toDouble(), position.value("probability").toDouble());
    }
    // A locked digit counts as certain, even where the text speaks for another.
    QCOMPARE(positions[2].toObject().value("probability").toDouble(), 1.0);

    const Run text = vexlore({"analyse", input});
    QVERIFY2(text.out.contains("sure: 10 of 10 positions sure"), text.out.constData());

    // 11 is a valid lock in itself, as keys run up to 57 digits, so the arguments pass. It can be
    // refused only once the period of 10 has been found, hence status 1 and not 2.
    const Run beyond = vexlore({"solve", "--lock", "11=1", input, folder.path("beyond.txt")});
    QCOMPARE(beyond.status, 1);
    QVERIFY2(beyond.err.contains("key position 11 lies beyond the key period 10"), beyond.err.constData());
    QVERIFY(!QFile::exists(folder.path("beyond.txt")));
}

void VexloreTest::failureLeavesNoOutput_data()
{
    // The names in capitals are placeholders that the test turns into paths in its own folder.
    // Status 2 marks arguments that are wrong in themselves, status 1 a run that failed on its
    // key, its text or a file.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("named"); // what the error names, if a file
    QTest::newRow("no command") << QStringList{} << 2 << "";
    QTest::newRow("unknown command") << QStringList{"encrypt", "IN", "OUT"} << 2 << "";
    QTest::newRow("cipher without a key") << QStringList{"cipher", "IN", "OUT"} << 2 << "";
    QTest::newRow("unknown option") << QStringList{"cipher", "--key", "1", "--triple", "IN", "OUT"} << 2 << "";
    QTest::newRow("option of another command") << QStringList{"puzzle", "--json", "IN", "OUT"} << 2 << "";
    QTest::newRow("key with no value") << QStringList{"cipher", "IN", "OUT", "--key"} << 2 << "";
    QTest::newRow("no output file") << QStringList{"cipher", "--key", "1", "IN"} << 2 << "";
    QTest::newRow("too many files") << QStringList{"solve", "IN", "OUT", "IN"} << 2 << "";
    QTest::newRow("zero steps") << QStringList{"transpose", "--code", "0", "IN", "OUT"} << 2 << "";
    QTest::newRow("both directions") << QStringList{"transpose", "--code", "1", "--decode", "1", "IN", "OUT"} << 2 << "";
    QTest::newRow("convert without a direction") << QStringList{"convert", "IN", "OUT"} << 2 << "";
    QTest::newRow("missing input") << QStringList{"cipher", "--key", "1", "MISSING", "OUT"} << 1 << "MISSING";
    QTest::newRow("input is a folder") << QStringList{"solve", "FOLDER", "OUT"} << 1 << "FOLDER";
    QTest::newRow("unreadable input") << QStringList{"puzzle", "LOCKED", "OUT"} << 1 << "LOCKED";
    QTest::newRow("key character above 9") << QStringList{"cipher", "--key", "12a", "IN", "OUT"} << 1 << "";
    QTest::newRow("code below 0") << QStringList{"decipher", "--key", "99", "IN", "OUT"} << 1 << "IN";
    QTest::newRow("empty key") << QStringList{"cipher", "--key", "", "IN", "OUT"} << 1 << "IN";
    // SNOW holds a snowman, a character outside the 256 codes that a record can store.
    QTest::newRow("character without a code") << QStringList{"convert", "--from-text", "SNOW", "OUT"} << 1 << "SNOW";
    QTest::newRow("nothing to analyse") << QStringList{"solve", "EMPTY", "OUT"} << 1 << "EMPTY";
    QTest::newRow("nothing to analyse as JSON") << QStringList{"analyse", "--json", "EMPTY"} << 1 << "EMPTY";
    QTest::newRow("missing input analysed as JSON") << QStringList{"analyse", "--json", "MISSING"} << 1 << "MISSING";
    QTest::newRow("lock without a digit") << QStringList{"solve", "--lock", "3", "IN", "OUT"} << 2 << "";
    QTest::newRow("lock at position 0") << QStringList{"solve", "--lock=0=1", "IN", "OUT"} << 2 << "";
    QTest::newRow("lock beyond the longest key") << QStringList{"analyse", "--lock", "58=1", "IN"} << 2 << "";
    QTest::newRow("lock of a letter") << QStringList{"solve", "--lock", "3=a", "IN", "OUT"} << 2 << "";
    QTest::newRow("lock of two digits") << QStringList{"solve", "--lock", "3=12", "IN", "OUT"} << 2 << "";
    QTest::newRow("lock of a position twice") << QStringList{"solve", "--lock", "3=1", "--lock", "3=2", "IN", "OUT"}
                                              << 2 << "";
    QTest::newRow("lock with no value") << QStringList{"solve", "IN", "OUT", "--lock"} << 2 << "";
    // Status 1, where help would end with 0, shows that -h is taken as a file name here and as a
    // key in the next row, where the h is refused for being above 9.
    QTest::newRow("-h as a file after --") << QStringList{"cipher", "--key", "1", "--", "-h", "OUT"} << 1 << "";
    QTest::newRow("-h as the key") << QStringList{"cipher", "--key", "-h", "IN", "OUT"} << 1 << "";
    QTest::newRow("output in a missing folder") << QStringList{"convert", "--to-text", "IN", "NOFOLDER/OUT"} << 1
                                                << "NOFOLDER";
}

void VexloreTest::failureLeavesNoOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, named);
    TempFolder folder;
    // This text can be enciphered, but the code 1 in front cannot be lowered by 9, which the row
    // with the key 99 relies on.
    folder.write("IN", record("\x01 low"));
    folder.write("SNOW", "snow \xE2\x98\x83");
    folder.write("EMPTY", record(""));
    // Write permission alone keeps the owner from reading the file, though it does not stop root.
    QFile::setPermissions(folder.write("LOCKED", record("x")), QFileDevice::WriteOwner);
    QDir(folder.path(QString())).mkdir("FOLDER");
    const QStringList names{"IN", "OUT", "MISSING", "FOLDER", "LOCKED", "SNOW", "EMPTY", "NOFOLDER/OUT"};
    // Only whole arguments are replaced, which is why NOFOLDER/OUT needs an entry of its own in
    // the list.
    for (QString& argument : arguments) {
        if (names.contains(argument))
            argument = folder.path(argument);
    }
    const bool locked = named == "LOCKED";
    if (locked) {
        // Without root, the test needs a way into the folder to the file it may not read.
        QFile::setPermissions(folder.path(QString()), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                          | QFileDevice::ExeOther);
        // Root is left out of this check because the tool is then started as another user, who is
        // bound by the permissions. For anyone else the tool reads with the same rights as the
        // test itself.
        if (geteuid() != 0 && QFile(folder.path("LOCKED")).open(QIODevice::ReadOnly))
            QSKIP("running as a user who reads any file");
    }

    // A child that cannot give up root ends with 125, so the status comparison fails and the row
    // does not pass by accident.
    const Run run = vexlore(arguments, QByteArray(), locked ? User::WithoutRoot : User::Same);
    QCOMPARE(run.status, status);
    QVERIFY(run.err.startsWith("vexlore: "));
    if (!named.isEmpty())
        QVERIFY2(run.err.contains(folder.path(named).toLocal8Bit()), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFile::exists(folder.path("OUT")));
    // IN, SNOW, EMPTY and LOCKED make four, and FOLDER is no file. Hidden files are counted too,
    // so that a temporary file left behind would show up as a fifth.
    QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

void VexloreTest::failureKeepsExistingOutput()
{
    TempFolder folder;
    const QString output = folder.write("out.txt", "old contents");
    const QString input = folder.write("in.txt", record(QByteArray(65535, 'a')));
    // Coding an odd-length text adds a dot, and a record holds only 65,535.
    const Run run = vexlore({"transpose", "--code", "1", input, output});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("--text"), run.err.constData());
    // A failed run must leave an earlier output whole, neither emptied nor removed.
    QCOMPARE(folder.read("out.txt"), QByteArray("old contents"));

    QCOMPARE(vexlore({"transpose", "--text", "--code", "1", input, output}).status, 0);
    // Plain text is not bound by the limit of a record: 65,535 characters and the added dot make
    // 65,536.
    QCOMPARE(folder.read("out.txt").size(), 65536);
}

void VexloreTest::tooLongForARecord_data()
{
    // In each row, named is the output as the error should name it, advice a phrase the error must
    // contain, and notSaid one that must be absent.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QByteArray>("advice");
    QTest::addColumn<QByteArray>("notSaid");
    // Coding an odd-length text adds a dot, one more than a record holds.
    QTest::newRow("into a file") << QStringList{"transpose", "--code", "1", "IN", "OUT"} << QByteArray("OUT")
                                 << QByteArray("write it with --text instead") << QByteArray("standard");
    QTest::newRow("into standard output") << QStringList{"transpose", "--code", "1", "IN", "-"}
                                          << QByteArray("standard output") << QByteArray("--text")
                                          << QByteArray("standard input");
    // Convert takes no --text, so it cannot advise it.
    QTest::newRow("plain text converted") << QStringList{"convert", "--from-text", "LONG", "OUT"} << QByteArray("OUT")
                                          << QByteArray("nothing was written") << QByteArray("--text");
}

// A result too long for a record names the output it was meant for and
// advises only what the command can do.
void VexloreTest::tooLongForARecord()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, named);
    QFETCH(QByteArray, advice);
    QFETCH(QByteArray, notSaid);
    TempFolder folder;
    folder.write("IN", record(QByteArray(65535, 'a')));
    // One character over the limit as it stands, since convert adds no dot that could push it
    // there.
    folder.write("LONG", QByteArray(65536, 'a'));
    for (QString& argument : arguments) {
        if (argument == "IN" || argument == "OUT" || argument == "LONG")
            argument = folder.path(argument);
    }
    // The error puts a file's path in quotes but writes standard output without them, so only the
    // OUT rows are rewritten.
    if (named == "OUT")
        named = '"' + folder.path("OUT").toLocal8Bit() + '"';

    const Run run = vexlore(arguments);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(named + ": the result has"), run.err.constData());
    QVERIFY2(run.err.contains(advice), run.err.constData());
    QVERIFY2(!run.err.contains(notSaid), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFile::exists(folder.path("OUT")));
}

void VexloreTest::helpAndVersion()
{
    const Run help = vexlore({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith("Usage: vexlore COMMAND"));
    // The line break and two spaces in front keep cipher from being found inside decipher, and the
    // space behind makes the name end there.
    for (const char* command : {"cipher", "decipher", "puzzle", "transpose", "analyse", "solve", "convert"})
        QVERIFY2(help.out.contains(QByteArray("\n  ") + command + ' '), command);
    // Without --help, solve with no files would be a usage error; the option has to win over that.
    QCOMPARE(vexlore({"solve", "--help"}).out, help.out);

    const Run version = vexlore({"--version"});
    QCOMPARE(version.status, 0);
    // The macro has to be a string literal, because the compiler joins it to the literals on
    // either side.
    QCOMPARE(version.out, QByteArray("vexlore " VEXLORE_VERSION "\n"));
}

void VexloreTest::plainTextInputIsWarnedOf_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("warned");
    // 27 characters, so 1,500 copies make 40,500. The bytes of "He" read as a length give 18,533
    // or 25,928, depending on the byte order: more than the short letter holds and less than the
    // long one. The long letter could therefore pass for a record by its length alone.
    const QByteArray shortLetter("Hello world, how are you?\r\n");
    // Its first two letters read as a length the file holds.
    const QByteArray longLetter = shortLetter.repeated(1500);
    // A good record of two characters, followed by what a longer one might have left in the file.
    // Bytes beyond the stated length are no reason to warn.
    const QByteArray oldTail = record("Hi") + "llo, an older and longer message";
    QTest::newRow("cipher, short plain text") << QStringList{"cipher", "--key", "1", "IN", "OUT"} << shortLetter << true;
    QTest::newRow("cipher, plain text over 8 KB") << QStringList{"cipher", "--key", "1", "IN", "OUT"} << longLetter
                                                  << true;
    QTest::newRow("puzzle from standard input") << QStringList{"puzzle", "-", "OUT"} << longLetter << true;
    QTest::newRow("convert to text") << QStringList{"convert", "--to-text", "IN", "OUT"} << longLetter << true;
    QTest::newRow("analyse") << QStringList{"analyse", "IN"} << longLetter << true;
    QTest::newRow("record") << QStringList{"cipher", "--key", "1", "IN", "OUT"} << record(longLetter) << false;
    QTest::newRow("record with an old tail") << QStringList{"cipher", "--key", "1", "IN", "OUT"} << oldTail << false;
}

// The input is read by the record rule all the same; the warning tells why
// the result may not be what the user meant.
void VexloreTest::plainTextInputIsWarnedOf()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, warned);
    TempFolder folder;
    const QString in = folder.write("letter.txt", input);
    // The anchors make the patterns match whole arguments only, so a path already put in stays
    // intact even if it happens to contain OUT.
    arguments.replaceInStrings(QRegularExpression("^IN$"), in);
    arguments.replaceInStrings(QRegularExpression("^OUT$"), folder.path("out.rec"));
    // The letter is fed to standard input in every row, though only the row with a dash asks for
    // it there.
    const Run run = vexlore(arguments, input);

    // A warning leaves the status at 0, so scripts that check it go on as before.
    QCOMPARE(run.status, 0);
    const QByteArray named = arguments.contains("-") ? QByteArray("standard input") : '"' + in.toLocal8Bit() + '"';
    const QByteArray warning = "vexlore: warning: " + named;
    // Compares in both directions: a warning where none is due fails just as a missing one does.
    QCOMPARE(run.err.startsWith(warning), warned);
    if (warned)
        QVERIFY2(run.err.contains("probably not a record file"), run.err.constData());
    else
        QCOMPARE(run.err, QByteArray());
    // analyse takes no output file, so its row skips this check.
    if (arguments.contains(folder.path("out.rec")))
        QVERIFY(QFile::exists(folder.path("out.rec")));
}

void VexloreTest::usageErrorSaysWhatIsWrong_data()
{
    // IN and OUT stay bare names here. The arguments themselves are at fault, so no such files
    // have to exist.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << QByteArray("unknown option \"--bogus\"");
    // The value after = must not appear as part of the option's name in the message.
    QTest::newRow("unknown option with a value") << QStringList{"--bogus=1", "IN", "OUT"}
                                                 << QByteArray("unknown option \"--bogus\"");
    QTest::newRow("option before the command") << QStringList{"--key", "1", "cipher", "IN", "OUT"}
                                               << QByteArray("--key goes after the command");
    // --key 1 and --key=2 are two spellings of one option, so together they count as a repeat.
    QTest::newRow("key given twice") << QStringList{"cipher", "--key", "1", "--key=2", "IN", "OUT"}
                                     << QByteArray("--key is given more than once");
    QTest::newRow("flag given twice") << QStringList{"cipher", "--double", "--key", "1", "--double", "IN", "OUT"}
                                      << QByteArray("--double is given more than once");
    QTest::newRow("steps given twice") << QStringList{"transpose", "--code", "1", "--code", "2", "IN", "OUT"}
                                       << QByteArray("--code is given more than once");
    QTest::newRow("one file of two") << QStringList{"cipher", "--key", "1", "IN"}
                                     << QByteArray("cipher takes two files, an input and an output (IN OUT), and "
                                                   "was given 1 file");
    QTest::newRow("three files of two") << QStringList{"solve", "IN", "OUT", "IN"}
                                        << QByteArray("and was given 3 files");
    QTest::newRow("no file of two") << QStringList{"puzzle"} << QByteArray("and was given none");
    QTest::newRow("nothing to analyse") << QStringList{"analyse", "--json"}
                                        << QByteArray("analyse takes one input file or more (IN...), and was given "
                                                      "none");
}

void VexloreTest::usageErrorSaysWhatIsWrong()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, said);
    const Run run = vexlore(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith("vexlore: "), run.err.constData());
    QVERIFY2(run.err.contains(said), run.err.constData());
    // Error text belongs on standard error alone; in a pipe it would otherwise be taken for the
    // result.
    QCOMPARE(run.out, QByteArray());
}

// These tests open no window, so a QCoreApplication is enough and no display is needed. The moc
// file follows because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(VexloreTest)
#include "tst_Vexlore.moc"
