// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PuzzleMaker.h"
#include "ScriptedRandomSource.h"

#include <QTest>

// Checks how random numbers become a 16-digit key and how that key is added to the text, one digit
// per character. Each test scripts the random source, puts a text into a PuzzleMaker, calls
// cipherText and then compares the text, the ready flag or the count of numbers drawn. An empty
// note means success, which also clears the flag; eraseText sets it again, while load leaves it as
// it was. The expected keys are tied to the scripted numbers, so the two lists must be changed
// together.
class PuzzleMakerTest : public QObject {
    Q_OBJECT

private slots:
    void makesKeyFromFiveNumbers_data();
    void makesKeyFromFiveNumbers();
    void cipherTextWorksOnceUntilEraseText();
    void emptyTextUsesUpThePuzzle();
    void loadLeavesReadyFlagAlone();
    void refusesCodeAbove255_data();
    void refusesCodeAbove255();
};

namespace {

const QByteArray kPlain("Meet me at the park.");
// The digits of 1234, 5078, 10001, 7 and 369 in a row, each 0 turned into 2 and cut after 16: 1234
// 5278 12221 7 36.
const QByteArray kFirstKey("1234527812221736");
// Here 11111, 2222, 3224 and 4522 already make 17 digits, so the fourth number loses its last
// digit and the fifth is not used.
const QByteArray kSecondKey("1111122223224452");

// Numbers of 4, 4, 5, 1 and 3 digits; then 5, 4, 4, 4 and 4 digits.
const QList<int> kFirstNumbers{1234, 5078, 10001, 7, 369};
const QList<int> kSecondNumbers{11111, 2000, 3004, 4500, 9999};

// How far each character was raised, as one digit per character.
QByteArray raises(const QByteArray& before, const QByteArray& after)
{
    // This text can't equal a string of digits, so a wrong length fails the comparison with a
    // readable reason.
    if (before.size() != after.size())
        return QByteArrayLiteral("lengths differ");
    QByteArray digits;
    // Through uchar, because a plain char may be signed and codes above 127 would then count as
    // negative. M raised to N gives the digit 1.
    for (qsizetype i = 0; i < before.size(); ++i)
        digits += char('0' + uchar(after[i]) - uchar(before[i]));
    return digits;
}

// The key as it falls on a text of 20 characters: 1 to 16, then 1 to 4.
QByteArray onTwentyCharacters(const QByteArray& key)
{
    // Fits only a 16-digit key on a text of exactly 20 characters, which is the length of kPlain.
    return key + key.left(4);
}

}

void PuzzleMakerTest::makesKeyFromFiveNumbers_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("taken");

    QTest::newRow("4 4 5 1 3 digits: the fifth's last digit unused")
        << ScriptedRandomSource::valuesFor(kFirstNumbers) << kFirstKey << 5;
    QTest::newRow("5 4 4 4 4 digits: the fifth unused")
        << ScriptedRandomSource::valuesFor(kSecondNumbers) << kSecondKey << 5;
    // 3, 4, 4, 4 and 1 digits make exactly 16, so no second draw is needed: 122 2222 3223 4224 5.
    QTest::newRow("exactly 16 digits use all five")
        << ScriptedRandomSource::valuesFor({100, 2002, 3003, 4004, 5}) << QByteArray("1222222322342245") << 5;
    // One digit short: the first five numbers are thrown away whole, since the key comes from the
    // later five alone.
    QTest::newRow("15 digits draw five more")
        << ScriptedRandomSource::valuesFor(QList<int>{100, 2002, 3003, 404, 5} + kFirstNumbers) << kFirstKey << 10;
    // A 0 counts as one digit, so these make 5 digits.
    QTest::newRow("5 digits draw five more")
        << ScriptedRandomSource::valuesFor(QList<int>{0, 2, 2, 1, 1} + kSecondNumbers) << kSecondKey << 10;
    // 4444.5, 5556.5, 6668.5 and 2221.5 exactly; rounding half up would give 4445 5557 6669.
    QTest::newRow("halves go to the even neighbour")
        << QList<double>{4444.5 / 11111, 5554.5 / 10000, 6666.5 / 10000, 2220.5 / 10000, 0.25}
        << QByteArray("4444555666682222") << 5;
}

void PuzzleMakerTest::makesKeyFromFiveNumbers()
{
    QFETCH(QList<double>, values);
    QFETCH(QByteArray, key);
    QFETCH(int, taken);
    ScriptedRandomSource random;
    random.values = values;
    PuzzleMaker puzzle(random);
    puzzle.editText(kPlain);

    QCOMPARE(puzzle.cipherText(), QString());
    const QByteArray raised = raises(kPlain, puzzle.text());
    QCOMPARE(raised, onTwentyCharacters(key));
    QCOMPARE(raised[16], raised[0]);
    QCOMPARE(random.taken, taken);
    QVERIFY(!puzzle.ready());
}

void PuzzleMakerTest::cipherTextWorksOnceUntilEraseText()
{
    ScriptedRandomSource random;
    random.values = ScriptedRandomSource::valuesFor(kFirstNumbers + kSecondNumbers);
    PuzzleMaker puzzle(random);
    QVERIFY(puzzle.ready());

    puzzle.editText(kPlain);
    QCOMPARE(puzzle.cipherText(), QString());
    const QByteArray firstPuzzle = puzzle.text();
    QCOMPARE(raises(kPlain, firstPuzzle), onTwentyCharacters(kFirstKey));

    QCOMPARE(puzzle.cipherText(), PuzzleMaker::notReadyNote());
    QCOMPARE(puzzle.text(), firstPuzzle);
    // The refused second call drew no numbers, so the five left in the script still make the
    // second key below.
    QCOMPARE(random.taken, 5);
    QVERIFY(!puzzle.ready());

    puzzle.eraseText();
    QCOMPARE(puzzle.text(), QByteArray());
    QVERIFY(puzzle.ready());

    puzzle.editText(kPlain);
    QCOMPARE(puzzle.cipherText(), QString());
    QCOMPARE(raises(kPlain, puzzle.text()), onTwentyCharacters(kSecondKey));
    QCOMPARE(random.taken, 10);
}

// With nothing to raise, the call still succeeds and clears the ready flag, so even an empty box
// needs eraseText before the next puzzle.
void PuzzleMakerTest::emptyTextUsesUpThePuzzle()
{
    ScriptedRandomSource random;
    PuzzleMaker puzzle(random);
    QCOMPARE(puzzle.cipherText(), QString());
    QCOMPARE(puzzle.text(), QByteArray());
    QVERIFY(!puzzle.ready());
    QCOMPARE(puzzle.record(), TextRecord{});
}

void PuzzleMakerTest::loadLeavesReadyFlagAlone()
{
    ScriptedRandomSource random;
    random.values = ScriptedRandomSource::valuesFor(kFirstNumbers + kSecondNumbers);
    PuzzleMaker puzzle(random);

    puzzle.load(TextRecord{kPlain});
    QVERIFY(puzzle.ready());
    QCOMPARE(puzzle.cipherText(), QString());
    QCOMPARE(puzzle.record(), TextRecord{puzzle.text()});

    // Loading brings in new text but does not make the puzzle ready again, so the next call is
    // refused and the text stays as loaded.
    puzzle.load(TextRecord{kPlain});
    QCOMPARE(puzzle.text(), kPlain);
    QVERIFY(!puzzle.ready());
    QCOMPARE(puzzle.cipherText(), PuzzleMaker::notReadyNote());
    QCOMPARE(puzzle.text(), kPlain);
    QCOMPARE(random.taken, 5);

    puzzle.eraseText();
    puzzle.load(TextRecord{kPlain});
    QCOMPARE(puzzle.cipherText(), QString());
    QCOMPARE(raises(kPlain, puzzle.text()), onTwentyCharacters(kSecondKey));
}

void PuzzleMakerTest::refusesCodeAbove255_data()
{
    QTest::addColumn<QByteArray>("text");
    // Counted from 1, as the note counts; 0 means the text is accepted.
    QTest::addColumn<int>("refusedAt");

    QTest::newRow("246 raised by 9 reaches 255") << QByteArray("\xF6") << 0;
    QTest::newRow("247 raised by 9 is refused") << QByteArray("\xF7") << 1;
    // The 500 characters before it could all be raised, so the test also shows that a refusal
    // leaves no half-raised text.
    QTest::newRow("255 inside 40000 characters is refused")
        << QByteArray(500, 'a') + '\xFF' + QByteArray(39499, 'a') << 501;
    QTest::newRow("40000 characters are enciphered") << QByteArray(40000, 'a') << 0;
}

void PuzzleMakerTest::refusesCodeAbove255()
{
    QFETCH(QByteArray, text);
    QFETCH(int, refusedAt);
    ScriptedRandomSource random;
    // Gives a key of sixteen nines, the largest raise at every position: 246 + 9 = 255 still fits,
    // 247 + 9 = 256 does not.
    random.values = ScriptedRandomSource::valuesFor({9999, 9999, 9999, 9999, 9999});
    PuzzleMaker puzzle(random);
    puzzle.editText(text);

    const QString note = puzzle.cipherText();
    if (refusedAt == 0) {
        QCOMPARE(note, QString());
        QCOMPARE(raises(text, puzzle.text()), QByteArray(text.size(), '9'));
        QVERIFY(!puzzle.ready());
        return;
    }
    // The blank after the number keeps "Character 1 " from matching a note about character 10 or
    // 501.
    QVERIFY2(note.contains(QStringLiteral("Character %1 ").arg(refusedAt)), qPrintable(note));
    QCOMPARE(puzzle.text(), text);
    QVERIFY(puzzle.ready());

    // Still ready: the next Cipher Text draws a new key.
    puzzle.editText(kPlain);
    QCOMPARE(puzzle.cipherText(), QString());
    // The refused call had already drawn five. The next five go past the scripted list, so only
    // their count is checked, not the key.
    QCOMPARE(random.taken, 10);
    QVERIFY(!puzzle.ready());
}

QTEST_GUILESS_MAIN(PuzzleMakerTest)
#include "tst_PuzzleMaker.moc"
