// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ByteText.h"
#include "ControlNames.h"
#include "DigitKey.h"
#include "EnglishPassage.h"
#include "FocusedButtonKeys.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "WindowTest.h"
#include "frmCribPlaces.h"
#include "frmVexlore.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

// Place Known Text through the Analysis menu: the typed word is placed in the
// message, Use This Place sets the counters, and only Apply deciphers.
class CribMenuTest : public WindowTest<frmVexlore> {
    Q_OBJECT

public:
    CribMenuTest() : WindowTest(QStringLiteral("vexlab")) { }

private slots:
    void placedWordDeciphersAfterApply_data();
    void placedWordDeciphersAfterApply();
    void wordThatFitsNowhereSaysSo_data();
    void wordThatFitsNowhereSaysSo();
    void emptyMessageAsksForNoWord();
    void narrowWindowScrollsRatherThanCutAPlace();
    void placesOfAnEarlierMessageAreNotUsed_data();
    void placesOfAnEarlierMessageAreNotUsed();
    void refusedPlaceServesAfterUndo();
    void usedPlaceArmsItsPeriodAlone();
    void keyboardUsesAPlaceOnceAndClosesTheWindow();

private:
    // Kept apart from placeKnownText for the case in which no prompt may appear and so no answer
    // may be waiting.
    void choosePlaceKnownText();
    void placeKnownText(const QString& typed);
    void loadMessage(const QByteArray& message);
    // The returned reference stays valid for the whole run, as it refers to a static inside the
    // function.
    const QByteArray& placeInShortCipher();
    QList<int> counters() const;
    QString messageShown() const { return control<QPlainTextEdit>(QStringLiteral("rtfMessage"))->toPlainText(); }
};

namespace {

// 12 digits, so period 12 and 12 * 8 = 96 bits. The word placed in most tests has 14 characters
// and therefore covers every position of this key.
const QByteArray kKey = "314159265358";

// The counters that the key kKey sets: each position lowered by its digit.
QList<int> keyCounters()
{
    // Enciphering raises a character by its digit, so deciphering needs the negative value: the
    // list begins -3, -1, -4.
    QList<int> counters;
    for (char digit : kKey)
        counters << -DigitKey::shiftValue(digit);
    return counters;
}

}

void CribMenuTest::choosePlaceKnownText()
{
    QVERIFY(AnalysisMenuEntry::run(*m_window, QStringLiteral("Place Known Text...")));
}

void CribMenuTest::placeKnownText(const QString& typed)
{
    // The answer has to be queued before the menu entry runs, because the prompt is answered while
    // that call is still in progress.
    m_dialogs->promptAnswers << typed;
    choosePlaceKnownText();
    // An empty queue shows that the prompt really came up and took the word. Without this check a
    // later prompt could pick up a leftover answer.
    QCOMPARE(m_dialogs->promptAnswers.size(), 0);
}

void CribMenuTest::loadMessage(const QByteArray& message)
{
    // The message goes in the way a user would bring it, through a file and the Load button. The
    // file name is queued first, since the click asks for it.
    m_folder->write("cipher.txt", Records::encode(TextRecord{message}));
    m_dialogs->fileAnswers << m_folder->path("cipher.txt");
    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdLoad")), Qt::LeftButton);
    // Stops here if the file did not load as meant, before a later comparison fails for a reason
    // that is harder to see.
    QCOMPARE(m_window->workbench().message(), message);
}

// Loads 24 characters of the passage under kKey, takes its period and places
// "the river rose" in it; gives the ciphertext.
const QByteArray& CribMenuTest::placeInShortCipher()
{
    static const QByteArray cipher =
        DigitKey::encipher(englishPassage().left(24), DigitKey::shiftValues(kKey)).text;
    loadMessage(cipher);
    // Entry i of the list stands for period i + 1, so index 11 chooses period 12, or 96 bits.
    control<QComboBox>(QStringLiteral("cboBits"))->setCurrentIndex(kKey.size() - 1);
    // The choice takes effect at a timer tick. Calling it directly spares the wait and makes sure
    // the period is set before the word is placed.
    m_window->tickTimer();
    placeKnownText(QStringLiteral("the river rose"));
    return cipher;
}

// The counters of key positions 1 to the length of kKey.
QList<int> CribMenuTest::counters() const
{
    QList<int> values;
    for (int position = 1; position <= kKey.size(); ++position)
        values << m_window->workbench().counter(position);
    return values;
}

void CribMenuTest::placedWordDeciphersAfterApply_data()
{
    QTest::addColumn<int>("bitEntry");
    QTest::addColumn<int>("messageLength");
    // An entry of -1 leaves the list untouched. 96 characters give each of the 12 key positions 8
    // characters, so that the right period can stand out among all that are tried.
    QTest::newRow("no period chosen: every period is tried") << -1 << 96;
    QTest::newRow("period 12 chosen, 2 characters per position") << 11 << 24;
}

void CribMenuTest::placedWordDeciphersAfterApply()
{
    QFETCH(int, bitEntry);
    QFETCH(int, messageLength);
    const QByteArray plain = englishPassage().left(messageLength);
    const QByteArray cipher = DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text;
    loadMessage(cipher);
    // Without a choice the tick below finds no period, and Place Known Text has to find period 12
    // by itself.
    if (bitEntry >= 0)
        control<QComboBox>(QStringLiteral("cboBits"))->setCurrentIndex(bitEntry);
    m_window->tickTimer();

    // "the river rose" stands at position 6 of the passage.
    placeKnownText(QStringLiteral("the river rose"));
    auto* window = control<frmCribPlaces>(QStringLiteral("frmCribPlaces"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Place Known Text"));
    auto* list = control<QTreeWidget>(window, QStringLiteral("lstPlaces"));
    // Must come before the first item is read: topLevelItem(0) gives a null pointer for an empty
    // list.
    QVERIFY(list->topLevelItemCount() > 0);
    // The best place comes first. Its columns hold the position counted from 1, the key period,
    // the key digits and the text around the word.
    const QTreeWidgetItem* best = list->topLevelItem(0);
    QCOMPARE(best->text(0), QStringLiteral("6"));
    QCOMPARE(best->text(1), QStringLiteral("12"));
    QCOMPARE(best->text(2), QString::fromLatin1(kKey));
    QVERIFY(best->text(3).contains(QStringLiteral("the river rose")));
    // Finding places only reads the message; the ciphertext is still there.
    QCOMPARE(m_window->workbench().message(), cipher);

    QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdUsePlace")), Qt::LeftButton);
    // Using the place also chooses the period in the list, 12 * 8 = 96 bits, even in the row where
    // none was chosen before.
    QCOMPARE(control<QComboBox>(QStringLiteral("cboBits"))->currentText(), QStringLiteral("96 Bit Encryption"));
    for (int position = 1; position <= kKey.size(); ++position) {
        QCOMPARE(control<QLabel>(ControlNames::counterName(position))->text(),
                 QString::number(-DigitKey::shiftValue(kKey[position - 1])));
    }
    // The counters are set, but the message box still shows ciphertext until Apply is clicked.
    // Both sides go through toDisplay, because the box shows a display form of the bytes.
    QCOMPARE(messageShown(), ByteText::toDisplay(cipher, ByteText::Box::MultiLine));

    QTest::mouseClick(control<QPushButton>(QStringLiteral("cmdApply")), Qt::LeftButton);
    QCOMPARE(messageShown(), ByteText::toDisplay(plain, ByteText::Box::MultiLine));
}

void CribMenuTest::wordThatFitsNowhereSaysSo_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("summary");
    // Every code of the message is below "z" minus 9, so "zz" needs shifts below 0 everywhere.
    QTest::newRow("shifts out of range")
        << QStringLiteral("zz")
        << QStringLiteral("The 2 characters of known text fit nowhere in the message under every key period from 1 to "
                          "57: at every place a character would need a shift outside 0 to 9, two characters of one key "
                          "position would disagree, or a shift would lower another character below code 0.");
    // The same reason for a single character, to check that the sentence changes to the singular:
    // "1 character" and "fits".
    QTest::newRow("one character out of range")
        << QStringLiteral("z")
        << QStringLiteral("The 1 character of known text fits nowhere in the message under every key period from 1 "
                          "to 57: at every place a character would need a shift outside 0 to 9, two characters of one "
                          "key position would disagree, or a shift would lower another character below code 0.");
    // The word is the whole message plus one character, 15 against 14. No place can exist, so the
    // summary gives the lengths instead of the reasons for shifts.
    QTest::newRow("longer than the message")
        << QStringLiteral("AAAA BBBB CCCC!")
        << QStringLiteral("The 15 characters of known text are more than the message holds (14 characters), so they "
                          "fit nowhere in it.");
}

void CribMenuTest::wordThatFitsNowhereSaysSo()
{
    QFETCH(QString, word);
    QFETCH(QString, summary);
    // No period is chosen, which is why the expected sentences speak of every period from 1 to 57.
    loadMessage(QByteArray("AAAA BBBB CCCC"));
    placeKnownText(word);
    auto* window = control<frmCribPlaces>(QStringLiteral("frmCribPlaces"));
    // The window opens even without a place, with the reason in its label, an empty list and a
    // button that cannot be pressed.
    QCOMPARE(control<QLabel>(window, QStringLiteral("lblPlaces"))->text(), summary);
    QCOMPARE(control<QTreeWidget>(window, QStringLiteral("lstPlaces"))->topLevelItemCount(), 0);
    QVERIFY(!control<QPushButton>(window, QStringLiteral("cmdUsePlace"))->isEnabled());
}

void CribMenuTest::emptyMessageAsksForNoWord()
{
    choosePlaceKnownText();
    // The message is checked before the user is asked, so nobody types a word in vain. The reason
    // goes to the status bar, and no window is created.
    QCOMPARE(m_dialogs->prompts.size(), 0);
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("Place Known Text needs a message to place the known text in; nothing was placed."));
    QVERIFY(!m_window->findChild<frmCribPlaces*>());
}

void CribMenuTest::narrowWindowScrollsRatherThanCutAPlace()
{
    // A key of 57 digits and 24 characters on each side of the word make the
    // widest rows the list shows.
    const QByteArray key = "314159265358979323846264338327950288419716939937510582097";
    // Two characters for each of the 57 key positions, 114 in all.
    const QByteArray plain = englishPassage().left(2 * key.size());
    loadMessage(DigitKey::encipher(plain, DigitKey::shiftValues(key)).text);
    control<QComboBox>(QStringLiteral("cboBits"))->setCurrentIndex(key.size() - 1);
    m_window->tickTimer();
    placeKnownText(QStringLiteral("the river rose"));
    auto* window = control<frmCribPlaces>(QStringLiteral("frmCribPlaces"));
    auto* list = control<QTreeWidget>(window, QStringLiteral("lstPlaces"));
    // Makes sure that the first row carries the full key of 57 digits; with a shorter one the
    // widths below would prove less.
    QCOMPARE(list->topLevelItem(0)->text(2), QString::fromLatin1(key));

    window->resize(480, 300);
    // The new size reaches the list through the event loop, so the scroll bar's range is polled
    // until it is there.
    QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
    // QTreeView makes sizeHintForColumn protected, while it is public in QAbstractItemView, so the
    // call goes through a pointer to the base class.
    const QAbstractItemView* view = list;
    for (int column = 0; column < list->columnCount(); ++column) {
        const int width = list->header()->sectionSize(column);
        const int entries = view->sizeHintForColumn(column);
        // A column narrower than its widest entry would cut the text short. The columns have to
        // keep their width and leave the rest to the scroll bar.
        QVERIFY2(width >= entries,
                 qPrintable(QStringLiteral("column %1 is %2 pixels for entries of %3").arg(column).arg(width).arg(entries)));
    }
}

void CribMenuTest::placesOfAnEarlierMessageAreNotUsed_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("placesFit");
    QTest::newRow("Reverse") << QStringList{"cmdReverse"} << false;
    QTest::newRow("Transposition Code") << QStringList{"cmdCode"} << false;
    // The click comes first because Apply with every counter at 0 would leave the text as it was,
    // and the places would still fit.
    QTest::newRow("Apply after a shift") << QStringList{ControlNames::plusButtonName(1), "cmdApply"} << false;
    QTest::newRow("typing in the message") << QStringList{"typing"} << false;
    // What counts is whether the text is the same again, not whether it was changed in between, so
    // here the place must be accepted.
    QTest::newRow("Reverse, then Undo") << QStringList{"cmdReverse", "mnuUndo"} << true;
}

// A place holds the key of the message it was found in: once the message is
// another text, Use This Place leaves the counters alone and says why.
void CribMenuTest::placesOfAnEarlierMessageAreNotUsed()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, placesFit);
    const QByteArray& cipher = placeInShortCipher();
    auto* window = control<frmCribPlaces>(QStringLiteral("frmCribPlaces"));
    QVERIFY(window->isVisible());

    // Steps are button names apart from two: "typing" sends a key to the message box, and mnuUndo
    // is a menu action, which is triggered rather than clicked.
    for (const QString& step : steps) {
        if (step == QStringLiteral("typing"))
            QTest::keyClicks(control<QPlainTextEdit>(QStringLiteral("rtfMessage")), QStringLiteral("x"));
        else if (step == QStringLiteral("mnuUndo"))
            control<QAction>(step)->trigger();
        else
            click(step);
    }
    // Confirms that the steps did what the row says before the place is tried; a step without
    // effect would make the refusal below fail for the wrong reason.
    QCOMPARE(m_window->workbench().message() == cipher, placesFit);
    // Read after the steps, since one row moves counter 1 itself. A refusal has to keep that value
    // too.
    const QList<int> countersBefore = counters();

    QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdUsePlace")), Qt::LeftButton);
    const QString note = m_window->statusBar()->currentMessage();
    if (placesFit) {
        // The 14 characters of the word reach all 12 positions at period 12, so none is left to
        // guess.
        QCOMPARE(note, QStringLiteral("Suggested key: 12 of 12 positions sure."));
        QCOMPARE(counters(), keyCounters());
        return;
    }
    QCOMPARE(note, QStringLiteral("The message has changed since Place Known Text ran, so its places no longer fit; "
                                  "nothing was changed."));
    QVERIFY(window->isVisible());
    QCOMPARE(counters(), countersBefore);
}

// A refused Use This Place keeps its list: Undo back to the message the
// places were found in, and they serve again.
void CribMenuTest::refusedPlaceServesAfterUndo()
{
    placeInShortCipher();
    auto* window = control<frmCribPlaces>(QStringLiteral("frmCribPlaces"));
    auto* use = control<QPushButton>(window, QStringLiteral("cmdUsePlace"));
    click(QStringLiteral("cmdReverse"));
    QTest::mouseClick(use, Qt::LeftButton);
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("The message has changed")));
    QVERIFY(window->isVisible());
    // The button stays enabled after the refusal; the second click below depends on it.
    QVERIFY(use->isEnabled());

    // Undo takes back Reverse, as the refused click changed nothing that would have to be undone
    // first.
    control<QAction>(QStringLiteral("mnuUndo"))->trigger();
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Suggested key: 12 of 12 positions sure."));
    QCOMPARE(counters(), keyCounters());
}

// Flags of earlier periods make slots repeat other shifts than the key's:
// Place Known Text says so, and Use This Place leaves its period's flag the
// only one armed, as one step.
void CribMenuTest::usedPlaceArmsItsPeriodAlone()
{
    const QByteArray plain = englishPassage().left(24);
    loadMessage(DigitKey::encipher(plain, DigitKey::shiftValues(kKey)).text);
    auto* bits = control<QComboBox>(QStringLiteral("cboBits"));
    // These entries are periods 1, 8 and 12. The tick after each choice arms that period's flag,
    // and the flags of the earlier choices stay armed, which is the state this test needs.
    for (int entry : {0, 7, int(kKey.size()) - 1}) {
        bits->setCurrentIndex(entry);
        m_window->tickTimer();
    }
    placeKnownText(QStringLiteral("the river rose"));
    // Period 12 is not named, because it belongs to the key itself; only the other two flags would
    // move slots the key does not mean.
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("The flags of periods 1 and 8 are armed and change which slots a counter moves; Use This "
                            "Place leaves only its place's period armed."));

    QTest::mouseClick(control<QPushButton>(control<frmCribPlaces>(QStringLiteral("frmCribPlaces")),
                                           QStringLiteral("cmdUsePlace")),
                      Qt::LeftButton);
    QCOMPARE(counters(), keyCounters());
    for (int period = 1; period <= DigitKey::kLongestPeriod; ++period)
        QCOMPARE(m_window->workbench().periodFlag(period), period == kKey.size());
    // With the flag of period 12 alone, counter 1 moves slots 1, 13 and so on, so the slots show
    // plaintext before Apply. A flag still armed for period 1 or 8 would move others along with
    // them.
    for (int slot = 1; slot <= plain.size(); ++slot)
        QCOMPARE(control<QLineEdit>(ControlNames::slotName(slot))->text(), QString(QChar(plain[slot - 1])));

    // A single Undo has to bring back both the counters and all three flags; two separate steps
    // would leave one of them behind.
    control<QAction>(QStringLiteral("mnuUndo"))->trigger();
    QCOMPARE(counters(), QList<int>(kKey.size(), 0));
    for (int period = 1; period <= DigitKey::kLongestPeriod; ++period)
        QCOMPARE(m_window->workbench().periodFlag(period), period == 1 || period == 8 || period == kKey.size());
}

// Return in the list uses the selected place once (not again through a
// default button) and one Undo takes it back; Escape closes the window, as
// in the ranking of key periods.
void CribMenuTest::keyboardUsesAPlaceOnceAndClosesTheWindow()
{
    placeInShortCipher();
    auto* window = control<frmCribPlaces>(QStringLiteral("frmCribPlaces"));
    auto* list = control<QTreeWidget>(window, QStringLiteral("lstPlaces"));

    // The spy records only signals sent after it is created, so it stands before the first key
    // press.
    const QSignalSpy chosen(window, &frmCribPlaces::placeChosen);
    QTest::keyClick(list, Qt::Key_Return);
    // Two signals here would mean that Return reached the list and a default button as well. The
    // counters alone might not show it, as using the same place twice sets the same values.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(counters(), keyCounters());
    control<QAction>(QStringLiteral("mnuUndo"))->trigger();
    QCOMPARE(counters(), QList<int>(kKey.size(), 0));

    // Return and Enter on the focused button use the place once each.
    qsizetype uses = chosen.size();
    // The callback expects one more signal each time it runs. It ends with Undo, so that the
    // counters are back at 0 and the next key press has to set them again.
    pressReturnAndEnterOnFocused(control<QPushButton>(window, QStringLiteral("cmdUsePlace")), [&] {
        QCOMPARE(chosen.size(), ++uses);
        QCOMPARE(counters(), keyCounters());
        control<QAction>(QStringLiteral("mnuUndo"))->trigger();
    });

    QVERIFY(window->isVisible());
    // The key goes to the list, which has to let Escape through to its window.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// These tests show real widgets, so they need a main function that creates a full QApplication.
QTEST_MAIN(CribMenuTest)
#include "tst_CribMenu.moc"
