// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "RecordFile.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandomSource.h"
#include "TempFolder.h"
#include "frmPuzinfo.h"
#include "frmPuzzle.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

// Drives the puzzle maker's window through its buttons, keys and menu, and compares what the text
// box shows with what the model behind it holds. Each test builds its own Fixture, whose scripted
// random numbers fix the key and whose scripted dialogs answer with paths in a temporary folder.
// Clicks go from button to model and back to the box, status bar or file. A path must be queued
// before the click that asks for it, and the script holds numbers for one key only.
class PuzzleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTitleButtonsAndMenu();
    void buttonsCipherOnceAndErase();
    void refusedCipherSaysWhyInStatusBar_data();
    void refusedCipherSaysWhyInStatusBar();
    void cipherThatChangesNothingLeavesTheBoxAlone_data();
    void cipherThatChangesNothingLeavesTheBoxAlone();
    void saveAndLoadUseTheirDialogs();
    void savesExactlyTheRecordOfAnEmptyBox();
    void fileFailuresShowMessageAndChangeNothing_data();
    void fileFailuresShowMessageAndChangeNothing();
    void infoWindowIsOneNonModalWindow();
};

namespace {

const QByteArray kPlain("Meet me at the park.");
// The key of the numbers 1234, 5078, 10001, 7 and 369, on 20 characters.
const QByteArray kRaises("12345278122217361234");

// Needs at least as many digits as the text has characters; further digits are ignored, so "abc"
// takes just the first three. The sums must stay within 255.
QByteArray raisedBy(const QByteArray& text, const QByteArray& digits)
{
    QByteArray raised = text;
    for (qsizetype i = 0; i < raised.size(); ++i)
        raised[i] = char(uchar(raised[i]) + digits[i] - '0');
    return raised;
}

struct Fixture : WindowFixture<frmPuzzle> {
    // The base class is built first, so the harness already exists when this reference is bound to
    // its random source.
    ScriptedRandomSource& random = harness.seams.random;

    Fixture() : WindowFixture(QStringLiteral("puzzle"))
    {
        // Five numbers, enough for one key; they give the digits in kRaises.
        random.values = ScriptedRandomSource::valuesFor({1234, 5078, 10001, 7, 369});
    }

    void clickWithFile(const char* name, const QString& file)
    {
        // The answer has to be waiting before the click, because the dialog asks for it while the
        // click is handled.
        dialogs.fileAnswers << folder.path(file);
        click(name);
    }
};

}

void PuzzleWindowTest::showsTitleButtonsAndMenu()
{
    Fixture f;
    QCOMPARE(f.window.objectName(), QStringLiteral("frmPuzzle"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("128 Bit Cipher Puzzle Maker"));

    const QList<QPair<const char*, QString>> buttons{{"cmdCipher", "Cipher Text"},
                                                     {"cmdSave", "Save"},
                                                     {"cmdLoad", "Load File"},
                                                     {"cmdErase", "Erase Text"}};
    // Below any valid position, so a first button at the very top, at 0, still passes.
    int lastBottom = -1;
    QSet<QRgb> colours;
    for (const auto& [name, caption] : buttons) {
        QPushButton* button = f.button(name);
        QVERIFY2(button, name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        // The list is in order from top to bottom: each button must start below the end of the one
        // before, and all of them stand to the left of the text box.
        QVERIFY(button->geometry().top() > lastBottom);
        QVERIFY(button->geometry().right() < f.text()->geometry().left());
        lastBottom = button->geometry().bottom();
        colours << button->palette().color(QPalette::Button).rgb();
    }
    // A set keeps equal colours once, so a size of 4 means that no two buttons share one.
    QCOMPARE(colours.size(), 4);
    QCOMPARE(f.text()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f.text()->accessibleName(), QStringLiteral("Text"));

    auto* about = f.window.findChild<QMenu*>(QStringLiteral("mnuAbout"));
    QVERIFY(about);
    QCOMPARE(about->title(), QStringLiteral("About"));
    QCOMPARE(about->actions().size(), 1);
    QCOMPARE(about->actions().constFirst()->objectName(), QStringLiteral("mnuAboutinfo"));
    QCOMPARE(about->actions().constFirst()->text(), QStringLiteral("Info"));
}

void PuzzleWindowTest::buttonsCipherOnceAndErase()
{
    Fixture f;
    QTest::keyClicks(f.text(), QString::fromLatin1(kPlain));
    // Typing reaches the model at once, with no button pressed.
    QCOMPARE(f.window.puzzle().text(), kPlain);

    f.click("cmdCipher");
    const QByteArray enciphered = raisedBy(kPlain, kRaises);
    QCOMPARE(f.text()->bytes(), enciphered);
    f.click("cmdCipher");
    QCOMPARE(f.text()->bytes(), enciphered);
    // The second click drew no numbers, so it was refused before any key was made.
    QCOMPARE(f.random.taken, 5);

    f.click("cmdErase");
    QCOMPARE(f.text()->bytes(), QByteArray());
    QVERIFY(f.window.puzzle().ready());
}

void PuzzleWindowTest::refusedCipherSaysWhyInStatusBar_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("cipherFirst");
    QTest::addColumn<QString>("note");
    // No key digit is 0, so 255 can't be raised under any key. The first two characters could be,
    // yet the box must stay as it is.
    QTest::newRow("a code would leave 0 to 255") << QByteArray("ab\xFF") << false << "Character 3 ";
    QTest::newRow("not ready after a first Cipher Text") << kPlain << true << "Erase Text";
}

void PuzzleWindowTest::refusedCipherSaysWhyInStatusBar()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, cipherFirst);
    QFETCH(QString, note);
    Fixture f;
    // The text comes in through a file, so the box and the model get it the way a user's Load File
    // would bring it.
    RecordFile::save(f.folder.path("puzzle.txt"), TextRecord{text});
    f.clickWithFile("cmdLoad", "puzzle.txt");
    if (cipherFirst)
        f.click("cmdCipher");
    // The bar must be empty up to here, or the note found below could be left over from an earlier
    // click.
    QVERIFY(f.window.statusBar()->currentMessage().isEmpty());
    const QByteArray shown = f.text()->bytes();
    const bool ready = f.window.puzzle().ready();

    f.click("cmdCipher");
    QCOMPARE(f.text()->bytes(), shown);
    QCOMPARE(f.window.puzzle().ready(), ready);
    QVERIFY2(f.window.statusBar()->currentMessage().contains(note),
             qPrintable(f.window.statusBar()->currentMessage()));
}

void PuzzleWindowTest::cipherThatChangesNothingLeavesTheBoxAlone_data()
{
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<bool>("cipherFirst");
    // 200 lines of 28 characters, 5600 in all, so that the box has something to scroll.
    const QByteArray lines = QByteArray("A line of the puzzle text.\r\n").repeated(200);
    QTest::newRow("not ready after a first Cipher Text") << lines << true;
    // The code that can't be raised stands at the very end, after 5600 characters that can.
    QTest::newRow("refused: a code would leave 0 to 255") << lines + "\xFF" << false;
}

void PuzzleWindowTest::cipherThatChangesNothingLeavesTheBoxAlone()
{
    QFETCH(QByteArray, loaded);
    QFETCH(bool, cipherFirst);
    Fixture f;
    RecordFile::save(f.folder.path("long.txt"), TextRecord{loaded});
    f.clickWithFile("cmdLoad", "long.txt");
    if (cipherFirst)
        f.click("cmdCipher");
    // An edit in the middle of the text, seen there: the cursor, the scroll
    // position and the box's undo are the user's.
    ByteTextEdit* box = f.text();
    // textCursor returns a copy; moving it does nothing to the box until setTextCursor hands it
    // back.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(box->document()->characterCount() / 2);
    box->setTextCursor(cursor);
    // Leaves a step of the user's own in the undo history, which a box filled anew would lose.
    QTest::keyClicks(box, QStringLiteral("#"));
    box->centerCursor();
    const int position = box->textCursor().position();
    const int scrolled = box->verticalScrollBar()->value();
    // At 0, a jump back to the top would go unnoticed.
    QVERIFY(scrolled > 0);
    QVERIFY(box->document()->isUndoAvailable());
    const QByteArray shown = box->bytes();

    // Writing even the same text into the box again could move the cursor, scroll or clear the
    // undo, so equal bytes alone would not prove that it was left alone.
    f.click("cmdCipher");
    QCOMPARE(box->bytes(), shown);
    QCOMPARE(box->textCursor().position(), position);
    QCOMPARE(box->verticalScrollBar()->value(), scrolled);
    QVERIFY(box->document()->isUndoAvailable());
}

void PuzzleWindowTest::saveAndLoadUseTheirDialogs()
{
    Fixture f;
    QTest::keyClicks(f.text(), QString::fromLatin1(kPlain));
    f.click("cmdCipher");
    f.clickWithFile("cmdSave", "Puzzle.txt");
    QCOMPARE(f.dialogs.saveSetups.size(), 1);
    QCOMPARE(f.dialogs.saveSetups[0], (FileDialogSetup{"File Save", "*.*", "Puzzle", "txt"}));
    const QByteArray enciphered = raisedBy(kPlain, kRaises);
    // The file holds the enciphered text as one encoded record, not the text that was typed.
    QCOMPARE(f.folder.read("Puzzle.txt"), Records::encode(TextRecord{enciphered}));

    // Emptied first, so the text compared below can only have come from the file.
    f.click("cmdErase");
    f.clickWithFile("cmdLoad", "Puzzle.txt");
    QCOMPARE(f.dialogs.openSetups.size(), 1);
    QCOMPARE(f.dialogs.openSetups[0],
             (FileDialogSetup{"File Open", "Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*", "*.txt", "*.txt"}));
    QCOMPARE(f.text()->bytes(), enciphered);
    QCOMPARE(f.window.puzzle().text(), enciphered);
    QVERIFY(f.dialogs.errors.isEmpty());
}

void PuzzleWindowTest::savesExactlyTheRecordOfAnEmptyBox()
{
    Fixture f;
    // Longer than the new record, so that any old bytes left behind would show: just two zero
    // bytes may remain of the 100.
    f.folder.write("old.txt", QByteArray(100, 'z'));
    f.clickWithFile("cmdSave", "old.txt");
    QCOMPARE(f.folder.read("old.txt"), QByteArray(2, '\0'));

    // Without some text in the box, a load that did nothing would pass as well.
    QTest::keyClicks(f.text(), QStringLiteral("xyz"));
    f.clickWithFile("cmdLoad", "old.txt");
    QCOMPARE(f.text()->bytes(), QByteArray());
    QCOMPARE(f.window.puzzle().text(), QByteArray());
}

void PuzzleWindowTest::fileFailuresShowMessageAndChangeNothing_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reported");

    QTest::newRow("load of a missing file") << QByteArray("cmdLoad") << "none.txt" << QByteArray("keep") << true;
    QTest::newRow("load of a folder") << QByteArray("cmdLoad") << "sub" << QByteArray("keep") << true;
    QTest::newRow("save into a missing folder") << QByteArray("cmdSave") << "missing/p.txt" << QByteArray("keep") << true;
    // One more than 65535 characters; the save must fail with a message and leave no file behind.
    QTest::newRow("save of 65536 characters") << QByteArray("cmdSave") << "p.txt" << QByteArray(65536, 'a') << true;
    // An empty name stands for a cancelled dialog, which is no error and shows no message.
    QTest::newRow("cancelled load") << QByteArray("cmdLoad") << QString() << QByteArray("keep") << false;
    QTest::newRow("cancelled save") << QByteArray("cmdSave") << QString() << QByteArray("keep") << false;
}

void PuzzleWindowTest::fileFailuresShowMessageAndChangeNothing()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(bool, reported);
    Fixture f;
    // Made for every row: it is the folder that one row tries to load, and the only entry the last
    // check allows.
    QDir(f.folder.path(QString())).mkdir(QStringLiteral("sub"));
    // Inserted in one go, since 65536 single key presses would be slow.
    f.text()->insertPlainText(QString::fromLatin1(text));
    QCOMPARE(f.window.puzzle().text(), text);

    // For a cancelled dialog no answer is queued; with an empty name clickWithFile would hand over
    // the path of the folder itself.
    if (file.isEmpty())
        f.click(button.constData());
    else
        f.clickWithFile(button.constData(), file);

    // Exactly one dialog was asked, of either kind, so a failure does not ask the user again.
    QCOMPARE(f.dialogs.openSetups.size() + f.dialogs.saveSetups.size(), 1);
    QCOMPARE(f.dialogs.errors.size(), reported ? 1 : 0);
    if (reported)
        QVERIFY2(f.dialogs.errors[0].contains(f.folder.path(file)), qPrintable(f.dialogs.errors[0]));
    QCOMPARE(f.text()->bytes(), text);
    QCOMPARE(f.window.puzzle().text(), text);
    // Neither a finished file nor a partly written one may be left by a failed save.
    QCOMPARE(QDir(f.folder.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"sub"});
}

void PuzzleWindowTest::infoWindowIsOneNonModalWindow()
{
    Fixture f;
    auto* info = f.window.findChild<QAction*>(QStringLiteral("mnuAboutinfo"));
    QVERIFY(info);
    info->trigger();

    // The window is a child object of the main window, which is how the test finds it, but
    // isWindow shows that it stands on its own.
    const QList<frmPuzinfo*> windows = f.window.findChildren<frmPuzinfo*>();
    QCOMPARE(windows.size(), 1);
    frmPuzinfo* information = windows[0];
    QTRY_VERIFY(information->isVisible());
    QVERIFY(information->isWindow());
    QCOMPARE(information->windowTitle(), QStringLiteral("Cipher Puzzle Information"));
    QCOMPARE(information->windowModality(), Qt::NonModal);
    // A screen reader meets it as a dialog named by its title.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(information);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Dialog);
    QCOMPARE(accessible->text(QAccessible::Name), information->windowTitle());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    auto* label = information->findChild<QLabel*>(QStringLiteral("lblpuzinfo"));
    QVERIFY(label);
    QCOMPARE(label->text(),
             QStringLiteral("This Program Makes Cipher Puzzles For Cracking with The Vexlore Software that are "
                            "different each time they are created by using random numbers for the key, and they "
                            "are always 128 bit in strength."));

    // With the information window still open, the main window must take typing and clicks as
    // usual.
    QTest::keyClicks(f.text(), QStringLiteral("abc"));
    f.click("cmdCipher");
    QCOMPARE(f.text()->bytes(), raisedBy("abc", kRaises));

    information->close();
    QTRY_VERIFY(!information->isVisible());
    info->trigger();
    QTRY_VERIFY(information->isVisible());
    // Triggered once after closing and once while visible. Comparing the lists of pointers shows
    // that the first window is used again each time and no second one is made.
    info->trigger();
    QCOMPARE(f.window.findChildren<frmPuzinfo*>(), windows);
}

QTEST_MAIN(PuzzleWindowTest)
#include "tst_frmPuzzle.moc"
