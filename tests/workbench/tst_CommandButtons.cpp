// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "RecordFile.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTest.h"
#include "frmVexlore.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

// The command buttons of the workbench window: each click reaches its
// command and the window shows the outcome.
class CommandButtonsTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    CommandButtonsTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    // Qt Test runs each private slot as a test of its own, so helpers belong in the plain private
    // section below; a helper moved up here would be run as a test too.
    void everyShiftButtonMovesItsPosition();
    void countersShowSignedValuesUnderRepeats();
    void refusalsAreNotedInStatusBar();
    void applyDeciphersOnce();
    void startOverSkipSetAndReverseRefreshWindow();
    void transpositionButtonsShowCount();
    void printSendsListingOrSaysWhyNot();

private:
    // These readers take their text from the widgets rather than from the workbench behind them,
    // so a command that changes the data but leaves the window stale fails the test.
    QString slotShown(int slot) const { return control<QLineEdit>(ControlNames::slotName(slot))->text(); }
    QString counterShown(int position) const { return control<QLabel>(ControlNames::counterName(position))->text(); }
    QString messageShown() const { return control<QPlainTextEdit>("rtfMessage")->toPlainText(); }
    QString statusNote() const { return m_window->statusBar()->currentMessage(); }
    void load(const WorkbenchRecord& record);
    void selectBits(int entry);
};

// The file answer is queued before the click because the load command asks for a file name while
// it runs. A failed check in here returns only from this helper: the test is marked failed, but
// its remaining lines still run.
void CommandButtonsTest::load(const WorkbenchRecord& record)
{
    m_folder->write("in.rtf", Records::encode(record));
    m_dialogs->fileAnswers << m_folder->path("in.rtf");
    click("cmdLoad");
    QVERIFY(m_dialogs->errors.isEmpty());
}

// Entry n of the bit list is 8 n bits, a key period of n.
void CommandButtonsTest::selectBits(int period)
{
    // List indexes start at 0, so a period of 3, which is 24 bits, sits at index 2.
    control<QComboBox>("cboBits")->setCurrentIndex(period - 1);
    m_window->tickTimer();
    // Asks the workbench, not the list, so a selection that never got past the widget is caught
    // here.
    QCOMPARE(m_window->workbench().keyPeriod(), period);
}

// The message is 64 different characters with consecutive codes, '0' to 'o', so a button wired to
// the wrong position shows up as a wrong character. Position 1, for example, goes from '0' to '1',
// then down to '/', and back to '0'.
void CommandButtonsTest::everyShiftButtonMovesItsPosition()
{
    QByteArray message;
    for (int k = 0; k < 64; ++k)
        message += char('0' + k);
    load({message, "<<Select Encryption in Bits>>", 0});
    for (int position = 1; position <= 57; ++position) {
        const QString plus = ControlNames::plusButtonName(position);
        const QString minus = ControlNames::minusButtonName(position);
        const QChar original(u'0' + position - 1);
        click(plus);
        QCOMPARE(counterShown(position), QStringLiteral("1"));
        QCOMPARE(slotShown(position), QString(QChar(original.unicode() + 1)));
        click(minus);
        // Two clicks take the counter from 1 through 0 to -1, so both signs are seen; the plus
        // that follows restores the position.
        click(minus);
        QCOMPARE(counterShown(position), QStringLiteral("-1"));
        QCOMPARE(slotShown(position), QString(QChar(original.unicode() - 1)));
        click(plus);
        QCOMPARE(counterShown(position), QStringLiteral("0"));
        QCOMPARE(slotShown(position), QString(original));
    }
    // The buttons tested end at position 57, but the window has 64 slots; the last seven must
    // still show 'i' to 'o' after all that clicking.
    for (int slot = 58; slot <= 64; ++slot)
        QCOMPARE(slotShown(slot), QString(QChar(u'0' + slot - 1)));
    // Shifting changes only what the slots show; the message itself waits for Apply.
    QCOMPARE(messageShown(), QString::fromLatin1(message));
}

// With a period of 16, one click on position 3 also counts for 19, 35 and 51, the later positions
// that share its key character; the next, 67, is past the last counter.
void CommandButtonsTest::countersShowSignedValuesUnderRepeats()
{
    load({"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", QByteArray(), 0});
    selectBits(16);
    for (int i = 0; i < 3; ++i)
        click("cmdThreeMinus");
    for (int position : {3, 19, 35, 51}) {
        QCOMPARE(counterShown(position), QStringLiteral("-3"));
        QCOMPARE(control<QLabel>(ControlNames::counterName(position))->accessibleName(), QStringLiteral("-3"));
    }
    // Three below 'C' (67) is '@' (64), and three below the 'S' in slot 19 is 'P'. A shift moves
    // the character code and does not wrap within the alphabet.
    QCOMPARE(slotShown(3), QStringLiteral("@"));
    QCOMPARE(slotShown(19), QStringLiteral("P"));
    // The neighbour belongs to another key character, so it must stay untouched.
    QCOMPARE(counterShown(4), QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        click("cmdThreePlus");
    for (int position : {3, 19, 35, 51})
        QCOMPARE(counterShown(position), QStringLiteral("0"));
    QCOMPARE(slotShown(3), QStringLiteral("C"));
    QCOMPARE(slotShown(51), QStringLiteral("y"));
}

void CommandButtonsTest::refusalsAreNotedInStatusBar()
{
    // The second character has the highest code a byte can hold, 255, so shifting it up has
    // nowhere to go and must be refused, with counter and slot unchanged.
    load({"A\xFF", QByteArray(), 0});
    click("cmdTwoPlus");
    QVERIFY(statusNote().contains(QStringLiteral("Slot 2")));
    QCOMPARE(counterShown(2), QStringLiteral("0"));
    QCOMPARE(slotShown(2), QStringLiteral("\u00FF"));

    // A command that does its work clears an old note.
    click("cmdOnePlus");
    QCOMPARE(statusNote(), QString());
    QCOMPARE(counterShown(1), QStringLiteral("1"));

    click("cmdApply");
    QVERIFY(statusNote().contains(QStringLiteral("key period is 0")));
    // With a period of 1, the shift of 1 on position 1 covers the whole message. 'A' could become
    // 'B', but character 2 would pass 255, so Apply refuses everything and even the 'A' stays.
    selectBits(1);
    click("cmdApply");
    QVERIFY(statusNote().contains(QStringLiteral("Character 2")));
    QCOMPARE(messageShown(), QStringLiteral("A\u00FF"));

    // Every command that changes the window takes an old refusal away with it.
    for (const char* button : {"cmdStartOver", "cmdSettwo", "cmdReverse", "cmdResetBits", "cmdLoad"}) {
        // Loading afresh and repeating the refused click puts a note up for every button; without
        // it, a later pass would find the bar already empty.
        load({"A\xFF", QByteArray(), 0});
        click("cmdTwoPlus");
        QVERIFY2(statusNote().contains(QStringLiteral("Slot 2")), button);
        // Loading needs a file answer queued first, so it goes through the helper instead of a
        // bare click.
        if (QByteArray(button) == "cmdLoad")
            load({"A\xFF", QByteArray(), 0});
        else
            click(button);
        QVERIFY2(statusNote().isEmpty(), button);
    }
}

// Counters 1, 0 and 2 repeat over "ABCDEF": A+1, B+0, C+2, D+1, E+0, F+2 gives "BBEEEH".
void CommandButtonsTest::applyDeciphersOnce()
{
    load({"ABCDEF", QByteArray(), 0});
    selectBits(3);
    click("cmdOnePlus");
    click("cmdThreePlus");
    click("cmdThreePlus");
    QCOMPARE(counterShown(1), QStringLiteral("1"));
    QCOMPARE(counterShown(6), QStringLiteral("2"));
    click("cmdApply");
    QCOMPARE(messageShown(), QStringLiteral("BBEEEH"));
    QCOMPARE(statusNote(), QString());
    // Apply keeps the counters on show but does not add them to the slots again: slot 1 reads 'B',
    // not 'C'.
    QCOMPARE(counterShown(3), QStringLiteral("2"));
    QCOMPARE(slotShown(1), QStringLiteral("B"));

    // Even after a further shift, a second Apply is refused, since it would add the shifts to text
    // that already has them.
    click("cmdTwoPlus");
    click("cmdApply");
    QCOMPARE(messageShown(), QStringLiteral("BBEEEH"));
    QVERIFY(statusNote().contains(QStringLiteral("already")));
}

void CommandButtonsTest::startOverSkipSetAndReverseRefreshWindow()
{
    QByteArray message;
    for (int i = 0; i < 100; ++i)
        message += char('A' + i % 26);
    load({message, "64 Bit Encryption", 4});
    m_window->tickTimer();

    // Each click moves the slots on by eight characters, one key period at 64 bits, so they show
    // message indexes 8 to 71 and then 16 to 79.
    click("cmdSettwo");
    QCOMPARE(control<QLabel>("lblSkipx")->text(), QStringLiteral("1"));
    for (int slot = 1; slot <= 64; ++slot)
        QCOMPARE(slotShown(slot), QString(QChar(message[8 + slot - 1])));
    click("cmdSettwo");
    QCOMPARE(control<QLabel>("lblSkipx")->text(), QStringLiteral("2"));
    QCOMPARE(slotShown(1), QString(QChar(message[16])));
    QCOMPARE(slotShown(64), QString(QChar(message[79])));

    click("cmdOneMinus");
    click("cmdReverse");
    QByteArray reversed = message;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(messageShown(), QString::fromLatin1(reversed));
    // Reversing also brings the slots back to the start of the text, although the skip stood at 2.
    QCOMPARE(slotShown(1), QString(QChar(reversed[0])));
    QCOMPARE(counterShown(1), QStringLiteral("-1"));
    // One click on position 1 reaches position 9 as well under the period of 8, and both counters
    // outlast the reversal.
    QCOMPARE(counterShown(9), QStringLiteral("-1"));

    // Adds a transposition, so that starting over has reordered text to restore as well as shifts
    // and a reversal.
    click("cmdCode");
    click("cmdStartOver");
    QCOMPARE(messageShown(), QString::fromLatin1(message));
    QCOMPARE(slotShown(1), QStringLiteral("A"));
    QCOMPARE(slotShown(64), QString(QChar(message[63])));
    for (int position = 1; position <= 57; ++position)
        QCOMPARE(counterShown(position), QStringLiteral("0"));
    QCOMPARE(control<QLabel>("lblSkipx")->text(), QStringLiteral("0"));
    // The count returns to 0, not to the 4 that came with the record.
    QCOMPARE(control<QLabel>("lbltransnumb")->text(), QStringLiteral("0"));
}

void CommandButtonsTest::transpositionButtonsShowCount()
{
    // The count is signed: decoding before any coding takes it below zero.
    click("cmdDecode");
    QCOMPARE(control<QLabel>("lbltransnumb")->text(), QStringLiteral("-1"));
    // No override pointer may be left behind once a command has returned, whether it did its work
    // or was refused.
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    load({"KLMNO", QByteArray(), 32766});
    click("cmdCode");
    // The odd length is padded with '.' to six, then the halves "KLM" and "NO." are interleaved: K
    // N, L O, M '.'.
    QCOMPARE(messageShown(), QStringLiteral("KNLOM."));
    QCOMPARE(slotShown(6), QStringLiteral("."));
    QCOMPARE(control<QLabel>("lbltransnumb")->text(), QStringLiteral("32767"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The count is at its upper limit, so another coding is refused and must leave both text and
    // count alone.
    click("cmdCode");
    QVERIFY(statusNote().contains(QStringLiteral("32767")));
    QCOMPARE(messageShown(), QStringLiteral("KNLOM."));
    QCOMPARE(control<QLabel>("lbltransnumb")->text(), QStringLiteral("32767"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    click("cmdDecode");
    // Decoding undoes the interleaving but keeps the padding, so the text stays one character
    // longer than the one loaded.
    QCOMPARE(messageShown(), QStringLiteral("KLMNO."));
    QCOMPARE(control<QLabel>("lbltransnumb")->text(), QStringLiteral("32766"));
    QCOMPARE(statusNote(), QString());
}

void CommandButtonsTest::printSendsListingOrSaysWhyNot()
{
    load({"short message", QByteArray(), 0});
    click("cmdPrint");
    QCOMPARE(m_printer->documentsEnded, 1);
    QCOMPARE(m_printer->pages.size(), 1);
    QCOMPARE(m_printer->pages[0][0], QByteArray(" Page (1)"));
    QCOMPARE(m_printer->pages[0][6], QByteArray("short message"));
    QVERIFY(m_dialogs->messages.isEmpty());

    // Without a printer it offers a PDF instead; declined, nothing is written.
    m_printer->unavailable = QStringLiteral("No printer is installed, so nothing can be printed.");
    // Resets the recorded pages, so anything the second click printed would show in the comparison
    // below.
    m_printer->pages = {{}};
    click("cmdPrint");
    QCOMPARE(m_dialogs->questions.size(), 1);
    QVERIFY(m_dialogs->questions[0].startsWith(m_printer->unavailable));
    QVERIFY(m_dialogs->errors.isEmpty());
    QVERIFY(m_dialogs->messages.isEmpty());
    // Once the offer is declined, the command must not go on to ask where to save.
    QVERIFY(m_dialogs->saveSetups.isEmpty());
    // Still 1 from the first print: the second click ended no document.
    QCOMPARE(m_printer->documentsEnded, 1);
    QCOMPARE(m_printer->pages, QList<QList<QByteArray>>{{}});
    QCOMPARE(messageShown(), QStringLiteral("short message"));
}

// Supplies the main function. The moc output is included below because the Q_OBJECT class is
// defined in this source file rather than in a header.
QTEST_MAIN(CommandButtonsTest)
#include "tst_CommandButtons.moc"
