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

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// Drives the window through its named controls and compares what it shows and writes with exact
// texts, places and bytes. The tests call tickTimer() themselves, so they need not wait for the
// one-second timer before they check a period. Answers for the file dialogs go into
// m_dialogs->fileAnswers before the click that opens the dialog and are used in order; the same
// object keeps the dialog setups and error texts for later checks. The files that the tests write
// and load lie in m_folder.
class frmVexloreTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    frmVexloreTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    void opensWithTitleControlsAndPrompt();
    void shiftButtonsHaveNamesCaptionsAndPlaces_data();
    void shiftButtonsHaveNamesCaptionsAndPlaces();
    void slotsStandCentredUnderTheirNumbers_data();
    void slotsStandCentredUnderTheirNumbers();
    void tickArmsSelectedPeriod();
    void bitListStaysAt57Entries();
    void arrowKeysStepFromTheShownText_data();
    void arrowKeysStepFromTheShownText();
    void loadFillsWindow();
    void loadThenSaveWritesSameBytes();
    void failuresAreShownAndChangeNothing();
    void cancelledDialogsTouchNoFile();

private:
    // Reads the box on screen, not the workbench, so a slot that changed in the state but was not
    // redrawn makes a test fail.
    QString slotShown(int slot) const { return control<QLineEdit>(ControlNames::slotName(slot))->text(); }
};

void frmVexloreTest::opensWithTitleControlsAndPrompt()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vexlore Professional"));
    auto* bits = control<QComboBox>("cboBits");
    QCOMPARE(bits->currentText(), QStringLiteral("<<Select Encryption in Bits>>"));
    QCOMPARE(bits->count(), 57);
    // Index 15 is the 16th entry, and 16 * 8 = 128.
    QCOMPARE(bits->itemText(15), QStringLiteral("128 Bit Encryption"));
    // Its drop-down list is built when first opened, not at every start.
    QVERIFY(!bits->findChild<QAbstractItemView*>());

    // Captions are compared to the character, including the blank at the end of cmdApply's and the
    // two blanks before "(Click Second)".
    const QList<std::pair<const char*, const char*>> captions = {
        {"cmdLoad", "Load File"}, {"cmdSave", "Save File"}, {"cmdApply", "Apply Digits and Decipher "},
        {"cmdResetBits", "Reset Encryption Bits  (Click Second)"}, {"cmdCode", "Transposition Code"},
        {"cmdDecode", "Transposition Decode"}, {"cmdSettwo", "Skip Set"}, {"cmdStartOver", "Start Over"},
        {"cmdPrint", "Print"}, {"cmdReverse", "Reverse"},
    };
    for (const auto& [name, caption] : captions)
        QCOMPARE(control<QPushButton>(name)->text(), QString::fromLatin1(caption));
    QCOMPARE(control<QLabel>("lblSkip")->text(), QStringLiteral("Skipped="));
    QCOMPARE(control<QLabel>("lblSkipx")->text(), QStringLiteral("0"));
    // Empty until a record is loaded; from then on it shows the count, even when that is 0.
    QCOMPARE(control<QLabel>("lbltransnumb")->text(), QString());
    QVERIFY(control<QLabel>("lblNums")->text().startsWith(QStringLiteral("  1      2      3")));
    QVERIFY(control<QLabel>("lblnubline")->text().endsWith(QStringLiteral("63    64")));
    QCOMPARE(control<QTimer>("tmrTimer")->interval(), 1000);
    QVERIFY(control<QTimer>("tmrTimer")->isActive());
    // The result is dropped: the call is made only to look the box up by name and type.
    control<QPlainTextEdit>("rtfMessage");

    for (int slot = 1; slot <= 64; ++slot)
        QCOMPARE(slotShown(slot), QString());
    for (int position = 1; position <= 57; ++position)
        QCOMPARE(control<QLabel>(ControlNames::counterName(position))->text(), QStringLiteral("0"));
    // findChild() compares names with case, so the capital T of Txt33 and the spelled-out number
    // in lblSixteen are part of what is checked.
    QVERIFY(m_window->findChild<QLineEdit*>("Txt33"));
    QVERIFY(m_window->findChild<QLabel*>("lblSixteen"));

    // Slots stand in two rows under their headings; lbl57 runs on under slot 64.
    auto* slot1 = control<QLineEdit>("txtOne");
    // Positions are mapped to the window first, since pos() counts from a widget's own parent and
    // two widgets may have different ones.
    auto* slot33 = control<QLineEdit>("Txt33");
    QVERIFY(slot33->mapTo(m_window, QPoint()).y() > slot1->mapTo(m_window, QPoint()).y());
    auto* slot64 = control<QLineEdit>("txt64");
    auto* counter57 = control<QLabel>("lbl57");
    // The counter's right edge must reach at least to 2 pixels short of slot 64's right edge.
    QVERIFY(counter57->mapTo(m_window, QPoint(counter57->width(), 0)).x() >= slot64->mapTo(m_window, QPoint(slot64->width() - 2, 0)).x());
    // Its number stands under slot 57 all the same.
    auto* slot57 = control<QLineEdit>(ControlNames::slotName(57));
    // The label is wider than its slot, so its own centre is no guide. contentsRect() leaves out
    // the margins and gives the middle of the area where the number is drawn.
    const int numberCentre = counter57->mapTo(m_window, counter57->contentsRect().center()).x();
    QVERIFY(qAbs(numberCentre - slot57->mapTo(m_window, slot57->rect().center()).x()) <= 2);
}

// The rows pick positions where the spelling of the names changes: numbers as words up to 16 and
// as digits from 17, "plus" and "minus" with or without a capital, and cmdMinusNine with its parts
// the other way round. Other code finds the buttons by these exact names.
void frmVexloreTest::shiftButtonsHaveNamesCaptionsAndPlaces_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("plusName");
    QTest::addColumn<QString>("minusName");
    QTest::addColumn<QString>("minusCaption");
    QTest::newRow("1") << 1 << "cmdOnePlus" << "cmdOneMinus" << "#1 Minus";
    QTest::newRow("9") << 9 << "cmdNineplus" << "cmdMinusNine" << "#9 Minus";
    // This caption starts with a blank.
    QTest::newRow("10") << 10 << "cmdTenPlus" << "cmdTenMinus" << " #10 Minus";
    QTest::newRow("16") << 16 << "cmdSixteenPlus" << "cmdSixteenMinus" << "#16 Minus";
    QTest::newRow("17") << 17 << "cmd17Plus" << "cmd17Minus" << "#17 Minus";
    QTest::newRow("32") << 32 << "cmd32Plus" << "cmd32Minus" << "#32 Minus";
    QTest::newRow("33") << 33 << "cmd33plus" << "cmd33minus" << "#33 Minus";
    QTest::newRow("39") << 39 << "cmd39Plus" << "cmd39minus" << "#39 Minus";
    QTest::newRow("42") << 42 << "cmd42plus" << "cmd42minus" << "#42 Minus";
    QTest::newRow("57") << 57 << "cmd57Plus" << "cmd57minus" << "#57 Minus";
}

void frmVexloreTest::shiftButtonsHaveNamesCaptionsAndPlaces()
{
    QFETCH(int, position);
    QFETCH(QString, plusName);
    QFETCH(QString, minusName);
    QFETCH(QString, minusCaption);
    auto* plus = control<QPushButton>(plusName);
    auto* minus = control<QPushButton>(minusName);
    QCOMPARE(plus->text(), QStringLiteral("#%1 Plus").arg(position));
    QCOMPARE(minus->text(), minusCaption);
    // Minus at the left of its Plus, on the same row.
    const QPoint plusAt = plus->mapTo(m_window, QPoint());
    const QPoint minusAt = minus->mapTo(m_window, QPoint());
    QCOMPARE(minusAt.y(), plusAt.y());
    QVERIFY(minusAt.x() < plusAt.x());
    // Left pairs stand left of the message, the others right of it.
    const int messageLeft = control<QPlainTextEdit>("rtfMessage")->mapTo(m_window, QPoint()).x();
    // One comparison checks both sides: position 17 must be left of the message and 32 must not
    // be, so a button on the wrong side fails either way.
    QCOMPARE(plusAt.x() < messageLeft, position <= 24);
}

void frmVexloreTest::slotsStandCentredUnderTheirNumbers_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("heading");
    // These slots take in both ends of the first row and the change from one digit to two, where
    // the number's width changes and centring could slip.
    for (int slot : {1, 9, 10, 32})
        QTest::addRow("%d", slot) << slot << "lblNums";
    for (int slot : {33, 57, 64})
        QTest::addRow("%d", slot) << slot << "lblnubline";
}

// The centre of the slot's box and of its number in the heading, as drawn,
// at most a quarter of a character apart.
void frmVexloreTest::slotsStandCentredUnderTheirNumbers()
{
    QFETCH(int, slot);
    QFETCH(QString, heading);
    auto* label = control<QLabel>(heading);
    const QString number = QString::number(slot);
    const QString text = label->text();
    // The lookarounds accept the number only where no digit touches it, so "1" cannot match inside
    // "10" or "21".
    const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(number)));
    QVERIFY(at >= 0);
    const QFontMetricsF metrics(label->font());
    // The number's centre is the left edge of the text, plus the width of all before the number,
    // plus half the number's width. The first heading starts with two blanks, so slot 1 has at =
    // 2; with characters 8 pixels wide its centre lies 16 + 4 = 20 pixels in.
    const qreal numberCentre = label->mapTo(m_window, label->contentsRect().topLeft()).x()
        + metrics.horizontalAdvance(text.left(at)) + metrics.horizontalAdvance(number) / 2;
    auto* box = control<QLineEdit>(ControlNames::slotName(slot));
    // Dividing by 2.0 keeps the half pixel of a box with an odd width.
    const qreal boxCentre = box->mapTo(m_window, QPoint()).x() + box->width() / 2.0;
    const qreal column = metrics.horizontalAdvance(u'0');
    QVERIFY2(qAbs(boxCentre - numberCentre) <= column / 4,
             qPrintable(QStringLiteral("box at %1, number at %2, a character %3 wide")
                            .arg(boxCentre).arg(numberCentre).arg(column)));
}

void frmVexloreTest::tickArmsSelectedPeriod()
{
    auto* bits = control<QComboBox>("cboBits");
    // An entry's index plus 1 is its period: index 15 reads 128 bits and gives 16, and index 31
    // below reads 256 bits and gives 32.
    bits->setCurrentIndex(15);
    QCOMPARE(bits->currentText(), QStringLiteral("128 Bit Encryption"));
    m_window->tickTimer();
    QCOMPARE(m_window->workbench().keyPeriod(), 16);
    QVERIFY(m_window->workbench().periodFlag(16));

    bits->setCurrentIndex(31);
    m_window->tickTimer();
    QVERIFY(m_window->workbench().periodFlag(16));
    QVERIFY(m_window->workbench().periodFlag(32));

    // The button clears the flags but leaves the choice in the list, so the tick that follows arms
    // 32 again and not 16.
    click("cmdResetBits");
    QVERIFY(!m_window->workbench().periodFlag(16));
    QVERIFY(!m_window->workbench().periodFlag(32));
    m_window->tickTimer();
    QVERIFY(!m_window->workbench().periodFlag(16));
    QVERIFY(m_window->workbench().periodFlag(32));
    QCOMPARE(control<QLabel>("lblSkipx")->text(), QStringLiteral("0"));

    // Typing into the box reaches the timer too.
    bits->lineEdit()->selectAll();
    // With all text selected, the first key replaces it. 7.5 rounds to 8 bits, which is period 1.
    QTest::keyClicks(bits->lineEdit(), "7.5");
    m_window->tickTimer();
    QCOMPARE(m_window->workbench().keyPeriod(), 1);
}

// Neither typed text nor a loaded selection may add an entry to the list, as an extra one could
// break the match between index and period.
void frmVexloreTest::bitListStaysAt57Entries()
{
    auto* bits = control<QComboBox>("cboBits");
    bits->lineEdit()->selectAll();
    QTest::keyClicks(bits->lineEdit(), "128");
    QTest::keyClick(bits->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(bits->count(), 57);
    m_folder->write("f.rtf", Records::encode(WorkbenchRecord{"abc", "96 Bit Encryption", 0}));
    m_dialogs->fileAnswers << m_folder->path("f.rtf");
    click("cmdLoad");
    QCOMPARE(bits->count(), 57);
    QCOMPARE(bits->currentText(), QStringLiteral("96 Bit Encryption"));
}

void frmVexloreTest::arrowKeysStepFromTheShownText_data()
{
    QTest::addColumn<QByteArray>("loaded"); // a null text: nothing loaded
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stepped");
    QTest::newRow("prompt at start, down") << QByteArray() << int(Qt::Key_Down) << "8 Bit Encryption";
    QTest::newRow("loaded entry, down") << QByteArray("96 Bit Encryption") << int(Qt::Key_Down) << "104 Bit Encryption";
    QTest::newRow("loaded entry, up") << QByteArray("96 Bit Encryption") << int(Qt::Key_Up) << "88 Bit Encryption";
    // The list does not wrap round: Down on the last entry stays there.
    QTest::newRow("last entry, down") << QByteArray("456 Bit Encryption") << int(Qt::Key_Down) << "456 Bit Encryption";
    // The text is matched as a whole and its number is not used. Down therefore goes to the first
    // entry, as from the prompt, and not to the one after 72 bits.
    QTest::newRow("loaded text of no entry, down") << QByteArray("72 bits") << int(Qt::Key_Down) << "8 Bit Encryption";
}

// The list's current entry is the one the box reads, so the arrow keys go on
// from there, not from an entry picked before a Load.
void frmVexloreTest::arrowKeysStepFromTheShownText()
{
    QFETCH(QByteArray, loaded);
    QFETCH(int, key);
    QFETCH(QString, stepped);
    auto* bits = control<QComboBox>("cboBits");
    // Only a default-constructed QByteArray is null; an empty but non-null text would still be
    // loaded.
    if (!loaded.isNull()) {
        // Picks "24 Bit Encryption" before the load. If the list stayed on that entry, Down after
        // loading 96 bits would give 32 bits instead of 104.
        bits->setCurrentIndex(2);
        m_folder->write("f.rtf", Records::encode(WorkbenchRecord{"abc", loaded, 0}));
        m_dialogs->fileAnswers << m_folder->path("f.rtf");
        click("cmdLoad");
        QCOMPARE(bits->currentText(), QString::fromLatin1(loaded));
    }
    QTest::keyClick(bits, Qt::Key(key));
    QCOMPARE(bits->currentText(), stepped);
}

void frmVexloreTest::loadFillsWindow()
{
    // A TextRecord is given a message and nothing else, so after the load the count reads 0 and
    // the bit box is empty, with the prompt gone.
    m_folder->write("t.txt", Records::encode(TextRecord{"ABCDEFGHIJ"}));
    m_dialogs->fileAnswers << m_folder->path("t.txt");
    click("cmdLoad");

    QCOMPARE(m_dialogs->openSetups.size(), 1);
    QCOMPARE(m_dialogs->openSetups.first(),
             (FileDialogSetup{"File Open", "Text Files(*.txt)|*.txt|Richtext Files(*.rtf)|*.rtf|All Files(*.*)|*.*", "*.Txt", "*.Txt"}));

    QCOMPARE(control<QPlainTextEdit>("rtfMessage")->toPlainText(), QStringLiteral("ABCDEFGHIJ"));
    // Slot 1 shows A and slot 10 shows J, as 'A' + 10 - 1 = 'J'; the other 54 boxes stay empty.
    for (int slot = 1; slot <= 64; ++slot)
        QCOMPARE(slotShown(slot), slot <= 10 ? QString(QChar(u'A' + slot - 1)) : QString());
    QCOMPARE(control<QLabel>("lbltransnumb")->text(), QStringLiteral("0"));
    QCOMPARE(control<QComboBox>("cboBits")->currentText(), QString());
    QCOMPARE(control<QLabel>("lblSkipx")->text(), QStringLiteral("0"));
    QVERIFY(m_dialogs->errors.isEmpty());

    // The empty selection holds no number, so the tick finds period 0.
    m_window->tickTimer();
    QCOMPARE(m_window->workbench().keyPeriod(), 0);
}

void frmVexloreTest::loadThenSaveWritesSameBytes()
{
    // The message holds all 256 byte values, then several kinds of line break, and must come back
    // from the window unchanged. A text box has one kind of line break, and toPlainText() turns
    // no-break spaces into plain ones, so a save made from the box's plain text alone would differ
    // here.
    QByteArray message;
    for (int code = 0; code < 256; ++code)
        message += char(code);
    // The blank after \xA0 ends the escape; without it the "e" of "end" would be read as one more
    // hex digit.
    message += "\r\nline two\r\n\r\n\n\r\xA0 end";
    const QByteArray bytes = Records::encode(WorkbenchRecord{message, "128 Bit Encryption", -7});
    m_folder->write("in.rtf", bytes);
    // The first answer goes to Load and the second to Save.
    m_dialogs->fileAnswers << m_folder->path("in.rtf") << m_folder->path("out.rtf");
    click("cmdLoad");
    QCOMPARE(control<QLabel>("lbltransnumb")->text(), QStringLiteral("-7"));
    click("cmdSave");
    QCOMPARE(m_dialogs->saveSetups.size(), 1);
    QCOMPARE(m_dialogs->saveSetups.first().title, QStringLiteral("File Save"));
    QCOMPARE(m_dialogs->saveSetups.first().filter, QStringLiteral("*.*"));
    QCOMPARE(m_dialogs->saveSetups.first().initialName, QStringLiteral("Vexlore.rtf"));
    QCOMPARE(m_dialogs->saveSetups.first().defaultExtension, QStringLiteral("rtf"));
    // The hex form keeps control bytes readable in a failure message, and the comparison still
    // covers the whole file.
    QCOMPARE(m_folder->read("out.rtf").toHex(' '), bytes.toHex(' '));
}

void frmVexloreTest::failuresAreShownAndChangeNothing()
{
    // A good load comes first, so that the failed one after it has a message and slots it could
    // spoil.
    m_folder->write("good.rtf", Records::encode(WorkbenchRecord{"kept", "64 Bit Encryption", 1}));
    m_dialogs->fileAnswers << m_folder->path("good.rtf");
    click("cmdLoad");

    const QString missing = m_folder->path("missing.rtf");
    m_dialogs->fileAnswers << missing;
    click("cmdLoad");
    QCOMPARE(m_dialogs->errors.size(), 1);
    // The error must name the path, and the failed read must not leave an empty file behind under
    // that name.
    QVERIFY(m_dialogs->errors.last().contains(missing));
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(control<QPlainTextEdit>("rtfMessage")->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(slotShown(1), QStringLiteral("k"));

    const QByteArray old = Records::encode(TextRecord{"old"});
    m_folder->write("old.rtf", old);
    // The folder in this path is never created, so the save cannot open its file, whatever rights
    // the user running the test has.
    const QString unwritable = m_folder->path("no-such-folder/x.rtf");
    m_dialogs->fileAnswers << unwritable;
    click("cmdSave");
    // The list still holds the error from the failed load, so this one is the second.
    QCOMPARE(m_dialogs->errors.size(), 2);
    QVERIFY(m_dialogs->errors.last().contains(unwritable));
    QCOMPARE(m_folder->read("old.rtf"), old);
}

void frmVexloreTest::cancelledDialogsTouchNoFile()
{
    const QStringList before = QDir(m_folder->path(QString())).entryList(QDir::Files);
    // Vexlore.rtf is the name the Save dialog proposes. A cancelled save that went on with that
    // name would write it into the current folder, outside m_folder. The file may already be there
    // before the test, so its presence is compared before and after.
    const QString cwdFile = QDir::current().filePath("Vexlore.rtf");
    const bool existedBefore = QFile::exists(cwdFile);
    // An empty optional stands for Cancel, one for each of the two dialogs.
    m_dialogs->fileAnswers << std::nullopt << std::nullopt;
    click("cmdSave");
    click("cmdLoad");
    QCOMPARE(QDir(m_folder->path(QString())).entryList(QDir::Files), before);
    QCOMPARE(QFile::exists(cwdFile), existedBefore);
    // Cancelling is no failure, so no error may be shown, and the bit box must still read the
    // prompt because nothing was loaded.
    QVERIFY(m_dialogs->errors.isEmpty());
    QCOMPARE(control<QComboBox>("cboBits")->currentText(), QStringLiteral("<<Select Encryption in Bits>>"));
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(frmVexloreTest)
#include "tst_frmVexlore.moc"
