// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "ByteTextEdit.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "frmInfo.h"
#include "frmTool3.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

// Drives the whole window with key presses and mouse clicks, and compares the text box, the model
// behind it, the nudged character and the files written to a temporary folder. Each test builds
// its own Fixture, so no state passes between tests. File dialogs are answered from a list that
// has to be filled before the button is clicked, and the errors and dialog setups they record are
// checked afterwards. Reading the text through the fixture also checks that the box and the model
// agree.
class MendrelWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheStripAndEmptyBoxes();
    void stripScrollsToItsCursor();
    void plusThenMinusOnTypedText();
    void lineBreakAtTheEndChangesItsLastByte();
    void typingAfterPlusThenMinusLowersTheNewCharacter();
    void refusedNudgeSaysWhy_data();
    void refusedNudgeSaysWhy();
    void longTextKeepsCaretAndScroll();
    void loadAndSaveWithClicks();
    void loadFailureOrCancelChangesNothing();
    void saveRefusesTooLongText();
    void infoOpensOneWindowWithoutBlocking();
};

namespace {

// The window has a fixed size because the scrolling tests depend on it: the strip must be wider
// than the window, and a long text must overflow its box.
struct Fixture : WindowFixture<frmTool3> {
    Fixture() : WindowFixture(QStringLiteral("Mendrel")) { window.resize(1000, 700); }

    // Widgets are found by object name, so renaming one gives a null pointer here and no compile
    // error.
    ByteLineEdit* nudged() const { return window.findChild<ByteLineEdit*>(QStringLiteral("txtchar")); }
    ByteLineEdit* strip() const { return window.findChild<ByteLineEdit*>(QStringLiteral("txtAscii")); }
    // The box and the model hold the same bytes after every command.
    QByteArray bytes() const
    {
        const QByteArray shown = text()->bytes();
        // A mismatch is returned as a text of its own, so the caller's QCOMPARE fails with that
        // message in place of the bytes.
        if (shown != window.corrector().text())
            return QByteArrayLiteral("box and model differ");
        return shown;
    }
    void typeAtEnd(const QString& typed)
    {
        text()->moveCursor(QTextCursor::End);
        // The character travels as the text of the key event, with no key code, so characters that
        // no key stands for, such as U+2400, can be typed as well.
        for (QChar ch : typed)
            QTest::sendKeyEvent(QTest::Click, text(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
};

}

void MendrelWindowTest::startsWithTheStripAndEmptyBoxes()
{
    Fixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Cipher Mendrel"));
    QByteArray codes;
    for (int code = 1; code <= 255; ++code)
        codes += char(code);
    QCOMPARE(f.strip()->bytes(), codes);
    const QString shown = f.strip()->text();
    // One character is shown for each byte, so index n shows code n + 1: index 8 is TAB, code 9,
    // and index 32 is the exclamation mark, code 33.
    QCOMPARE(shown.size(), 255);
    QCOMPARE(shown.front(), QChar(0x2401)); // code 1 as its control picture
    QCOMPARE(shown[8], QChar(0x2409));      // TAB too, in the one-line strip
    QCOMPARE(shown[32], QChar(u'!'));
    QCOMPARE(shown.back(), QChar(0x00FF));

    QVERIFY(f.nudged()->bytes().isEmpty());
    QVERIFY(f.nudged()->font().bold());
    QCOMPARE(f.nudged()->font().pointSizeF(), 13.5);
    QVERIFY(f.text()->bytes().isEmpty());

    const QList<std::pair<const char*, QString>> column{
        {"cmdPlus", "Plus"}, {"cmdMinus", "Minus"}, {"cmdLoad", "Load File"}, {"cmdSave", "Save"}};
    // Positions are mapped to the window so that widgets with different parents can be compared.
    // Each button has to start at or below the bottom of the one before it, beginning with the box
    // of the nudged character, so the order of this list is the order on screen.
    int previousBottom = f.nudged()->mapTo(&f.window, QPoint(0, f.nudged()->height())).y();
    for (const auto& [name, caption] : column) {
        QPushButton* button = f.button(name);
        QVERIFY2(button, name);
        QCOMPARE(button->text(), caption);
        const int top = button->mapTo(&f.window, QPoint(0, 0)).y();
        QVERIFY2(top >= previousBottom, name);
        previousBottom = top + button->height();
    }
    // Both the text box and the column of buttons must lie below the strip.
    const int stripBottom = f.strip()->mapTo(&f.window, QPoint(0, f.strip()->height())).y();
    QVERIFY(f.text()->mapTo(&f.window, QPoint(0, 0)).y() >= stripBottom);
    QVERIFY(f.nudged()->mapTo(&f.window, QPoint(0, 0)).y() >= stripBottom);
}

// The strip is wider than the window: moving its cursor with the keyboard
// brings the character at the cursor into view.
void MendrelWindowTest::stripScrollsToItsCursor()
{
    Fixture f;
    // A widget inside a scroll area is a child of the viewport, and the viewport is a child of the
    // area, hence the two steps up.
    auto* area = qobject_cast<QAbstractScrollArea*>(f.strip()->parentWidget()->parentWidget());
    QVERIFY(area);
    QScrollBar* scroll = area->horizontalScrollBar();
    // Without something to scroll, the checks below would pass and prove nothing.
    QVERIFY(scroll->maximum() > 0);
    const auto cursorInView = [&] {
        // The strip reports its cursor in its own coordinates, which run over its full width, so
        // the point is mapped to the viewport before it is tested against the visible part.
        const QRect cursor = f.strip()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint centre = f.strip()->mapTo(area->viewport(), cursor.center());
        return area->viewport()->rect().contains(centre);
    };

    QTest::keyClick(f.strip(), Qt::Key_End);
    // Position 255 is behind the last of the 255 characters.
    QCOMPARE(f.strip()->cursorPosition(), 255);
    QCOMPARE(scroll->value(), scroll->maximum());
    QVERIFY(cursorInView());

    // A hundred steps left bring the cursor from 255 to 155. With Shift held they also extend the
    // selection, and the view has to follow then too.
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(f.strip(), Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(cursorInView());
    QTest::keyClick(f.strip(), Qt::Key_Home);
    QCOMPARE(scroll->value(), 0);
}

void MendrelWindowTest::plusThenMinusOnTypedText()
{
    Fixture f;
    QTest::keyClicks(f.text(), "xyA");
    f.click("cmdPlus");
    QCOMPARE(f.bytes(), QByteArray("xyB"));
    QCOMPARE(f.nudged()->bytes(), QByteArray("B"));
    f.click("cmdMinus");
    QCOMPARE(f.bytes(), QByteArray("xyA"));
    QCOMPARE(f.nudged()->bytes(), QByteArray("A"));
    // Each press works on the result of the one before: A, B, C, D.
    for (int press = 0; press < 3; ++press)
        f.click("cmdPlus");
    QCOMPARE(f.bytes(), QByteArray("xyD"));
    QCOMPARE(f.nudged()->bytes(), QByteArray("D"));
}

void MendrelWindowTest::lineBreakAtTheEndChangesItsLastByte()
{
    Fixture f;
    QTest::keyClicks(f.text(), "ab");
    QTest::keyClick(f.text(), Qt::Key_Return);
    // The box counts Return as two bytes, CR and LF, and only the second is the last character for
    // Plus and Minus.
    QCOMPARE(f.bytes(), QByteArray("ab\r\n"));

    f.click("cmdPlus");
    // LF, 0x0A, becomes 0x0B. The CR is now alone, so both bytes are shown as control pictures on
    // one line.
    QCOMPARE(f.bytes(), QByteArray("ab\r\x0B"));
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("ab\u240D\u240B"));
    QCOMPARE(f.nudged()->text(), QStringLiteral("\u240B"));

    // The LF is back behind its CR, so the pair must turn into a real line break again, which
    // gives the document its second block.
    f.click("cmdMinus");
    QCOMPARE(f.bytes(), QByteArray("ab\r\n"));
    QCOMPARE(f.text()->document()->blockCount(), 2);
    QCOMPARE(f.nudged()->text(), QStringLiteral("\u240A"));

    // One further down, 0x0A becomes 0x09, a TAB, and the CR is alone once more. Typing must still
    // go in after it.
    f.click("cmdMinus");
    QCOMPARE(f.bytes(), QByteArray("ab\r\t"));
    f.typeAtEnd(QStringLiteral("c"));
    QCOMPARE(f.bytes(), QByteArray("ab\r\tc"));
}

void MendrelWindowTest::typingAfterPlusThenMinusLowersTheNewCharacter()
{
    Fixture f;
    QTest::keyClicks(f.text(), "Hello k");
    f.click("cmdPlus");
    QCOMPARE(f.bytes(), QByteArray("Hello l"));
    // The l made by Plus is no longer last, so Minus lowers the m and leaves the l alone: Hello lm
    // becomes Hello ll.
    f.typeAtEnd(QStringLiteral("m"));
    f.click("cmdMinus");
    QCOMPARE(f.bytes(), QByteArray("Hello ll"));
    QCOMPARE(f.nudged()->bytes(), QByteArray("l"));
    // The caret must stay at the end after a nudge, or the next typed character would land
    // elsewhere.
    QVERIFY(f.text()->textCursor().atEnd());
}

void MendrelWindowTest::refusedNudgeSaysWhy_data()
{
    // The first column is what is typed and the second the bytes it must give; they differ for
    // code 0, which is typed as its control picture U+2400.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Plus on empty text") << QString() << QByteArray() << QByteArray("cmdPlus")
                                        << QStringLiteral("the text is empty");
    QTest::newRow("Minus on empty text") << QString() << QByteArray() << QByteArray("cmdMinus")
                                         << QStringLiteral("the text is empty");
    QTest::newRow("Plus on code 255") << QStringLiteral("a\u00FF") << QByteArray("a\xFF") << QByteArray("cmdPlus")
                                      << QStringLiteral("code 255");
    QTest::newRow("Minus on code 0") << QStringLiteral("a\u2400") << QByteArray("a\0", 2) << QByteArray("cmdMinus")
                                     << QStringLiteral("code 0");
}

void MendrelWindowTest::refusedNudgeSaysWhy()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, button);
    QFETCH(QString, reason);
    Fixture f;
    // Plus turns Q into R, so the box of the nudged character holds a known value. The text is
    // then deleted and typed anew, and R must outlast both that and the refusal.
    QTest::keyClicks(f.text(), "Q");
    f.click("cmdPlus");
    f.text()->selectAll();
    QTest::keyClick(f.text(), Qt::Key_Delete);
    f.typeAtEnd(typed);
    // Makes sure the typed text arrived as the intended bytes, so that the refusal below is for
    // the right reason.
    QCOMPARE(f.bytes(), bytes);

    f.click(button.constData());
    QVERIFY2(f.statusNote().contains(reason), qPrintable(f.statusNote()));
    QCOMPARE(f.bytes(), bytes);
    QCOMPARE(f.nudged()->bytes(), QByteArray("R"));
}

void MendrelWindowTest::longTextKeepsCaretAndScroll()
{
    Fixture f;
    QByteArray text;
    // Each line is 64 characters and CR LF, 66 bytes, with a character that changes from line to
    // line. The loop ends after 992 lines, at 65,472 bytes.
    while (text.size() < 65535 - 66)
        text += QByteArray(64, char('!' + text.size() / 66 % 90)) + "\r\n";
    // The remaining 63 bytes bring the text to 65,535, one less than the length that
    // saveRefusesTooLongText expects to be refused. They are A, so Plus must make the last one B.
    text += QByteArray(65535 - text.size(), 'A');
    QCOMPARE(text.size(), 65535);
    f.dialogs.fileAnswers = {f.folder.write("long.txt", Records::encode(TextRecord{text}))};
    f.click("cmdLoad");
    QCOMPARE(f.bytes(), text);

    // The caret goes first, because moving it can scroll the view. The scroll position set
    // afterwards leaves the caret out of sight, so a nudge that scrolled to it would be noticed.
    QTextCursor caret = f.text()->textCursor();
    caret.setPosition(100);
    f.text()->setTextCursor(caret);
    QScrollBar* scroll = f.text()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 500);
    scroll->setValue(300);

    QElapsedTimer timer;
    timer.start();
    f.click("cmdPlus");
    const qint64 plusMilliseconds = timer.elapsed();
    QCOMPARE(f.bytes(), text.chopped(1) + 'B');
    QCOMPARE(scroll->value(), 300);
    QCOMPARE(f.text()->textCursor().position(), 100);
    // The time is only reported, with no limit, so a slow machine does not fail the test.
    qInfo("Plus on a text of 65,535 characters took %lld ms", plusMilliseconds);
}

void MendrelWindowTest::loadAndSaveWithClicks()
{
    Fixture f;
    // Minus turns a into the backquote, 0x61 to 0x60, and the load below must leave that character
    // in its box.
    QTest::keyClicks(f.text(), "a");
    f.click("cmdMinus");
    const QByteArray loaded("Ciphertext\r\n\x01\xFE\x81");
    // The answers are used in order: the first file for Load File, the second for Save.
    f.dialogs.fileAnswers = {f.folder.write("in.txt", Records::encode(TextRecord{loaded})),
                             f.folder.path("out.txt")};

    f.click("cmdLoad");
    QCOMPARE(f.dialogs.openSetups.size(), 1);
    QCOMPARE(f.dialogs.openSetups[0],
             (FileDialogSetup{"Cipher Text File", "Text Files(*.txt)|*.txt|All Files(*.*)|*.*", "*.Txt", "*.Txt"}));
    QCOMPARE(f.bytes(), loaded);
    QCOMPARE(f.nudged()->bytes(), QByteArray("`"));

    f.click("cmdPlus");
    f.click("cmdSave");
    QCOMPARE(f.dialogs.saveSetups.size(), 1);
    QCOMPARE(f.dialogs.saveSetups[0], (FileDialogSetup{"File Save", "*.*", "Vadedir.txt", "Txt"}));
    // Plus after the load raised the last byte from 0x81 to 0x82, so the file must hold the
    // changed text and not the one that was loaded.
    QCOMPARE(f.folder.read("out.txt"), Records::encode(TextRecord{"Ciphertext\r\n\x01\xFE\x82"}));
    QVERIFY(f.dialogs.errors.isEmpty());
}

void MendrelWindowTest::loadFailureOrCancelChangesNothing()
{
    Fixture f;
    QTest::keyClicks(f.text(), "typed");
    f.click("cmdPlus");
    // An empty name gives the folder itself, which exists but cannot be read as a file. The second
    // answer, nullopt, is a cancelled dialog.
    const QString folderAsFile = f.folder.path(QString());
    f.dialogs.fileAnswers = {folderAsFile, std::nullopt};

    f.click("cmdLoad");
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors[0].contains(folderAsFile), qPrintable(f.dialogs.errors[0]));
    f.click("cmdLoad");
    // The count is still 1: cancelling is no error and shows no message.
    QCOMPARE(f.dialogs.errors.size(), 1);
    QCOMPARE(f.bytes(), QByteArray("typee"));
    QCOMPARE(f.nudged()->bytes(), QByteArray("e"));
}

void MendrelWindowTest::saveRefusesTooLongText()
{
    Fixture f;
    // The text is pasted because typing 65,536 characters would be slow. The box takes them all,
    // and the limit applies only when saving.
    QApplication::clipboard()->setText(QString(65536, u'z'));
    f.text()->setFocus();
    QTest::keyClick(f.text(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.bytes().size(), 65536);

    f.dialogs.fileAnswers = {f.folder.path("long.txt"), std::nullopt};
    f.click("cmdSave");
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors[0].contains(f.folder.path("long.txt")), qPrintable(f.dialogs.errors[0]));
    f.click("cmdSave");
    QCOMPARE(f.dialogs.errors.size(), 1);
    // The refused save must not leave an empty or partial file behind.
    QCOMPARE(QDir(f.folder.path(QString())).entryList(QDir::Files), QStringList());
}

void MendrelWindowTest::infoOpensOneWindowWithoutBlocking()
{
    Fixture f;
    auto* about = f.window.findChild<QMenu*>(QStringLiteral("mnuAbout"));
    QVERIFY(about);
    QCOMPARE(about->title(), QStringLiteral("About"));
    QAction* info = f.window.findChild<QAction*>(QStringLiteral("mnuAboutinfo"));
    QVERIFY(info);
    QCOMPARE(info->text(), QStringLiteral("Info"));

    // The first round closes the window again and the second opens it once more. Each time there
    // must be exactly one, so repeated choices do not pile up windows.
    for (int choice = 0; choice < 2; ++choice) {
        QMenuBar* bar = f.window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(about->menuAction()).center());
        // Menus and windows may appear and vanish with a delay, so these checks retry until they
        // hold.
        QTRY_VERIFY(about->isVisible());
        QTest::mouseClick(about, Qt::LeftButton, {}, about->actionGeometry(info).center());
        QTRY_VERIFY(!about->isVisible());
        const QList<frmInfo*> windows = f.window.findChildren<frmInfo*>();
        QCOMPARE(windows.size(), 1);
        QTRY_VERIFY(windows[0]->isVisible());
        if (choice == 0)
            windows[0]->close();
    }

    auto* window = f.window.findChild<frmInfo*>();
    QCOMPARE(window->objectName(), QStringLiteral("frmInfo"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Program Information"));
    QVERIFY(window->isWindow());
    // The typing and clicking at the end of this test depend on this, since a modal window would
    // block the main one.
    QCOMPARE(window->windowModality(), Qt::NonModal);
    // A screen reader meets it as a dialog named by its title.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Dialog);
    QCOMPARE(accessible->text(QAccessible::Name), window->windowTitle());
    // On a single line this text would be far wider than 800 pixels, so the limit shows that the
    // label wraps.
    QVERIFY(window->width() < 800);
    auto* label = window->findChild<QLabel*>(QStringLiteral("lblInfo"));
    QVERIFY(label);
    // The comparison is exact, down to spelling and double spaces.
    QCOMPARE(label->text(),
             QStringLiteral(
                 "This Program is for converting printout text of ciphers into files that can be loaded into  the "
                 "Vexlore programs. This program lets you add characters that are on the printout of your cipher but "
                 "are not on the computer keyboard. Useage is simple, just type in characters of your cipher until "
                 "you get to a character that is not on the keyboard. then type in a character you think might be "
                 "near the character you need select plus or minus until you find the same character that is on your "
                 "cipher printout. Once message is typed in save it for loading into a Vexlore program.The correct "
                 "order of the Ascii characters is displayed at top of screen for finding where that character is "
                 "near."));

    // The main window still takes clicks while the information window is open.
    QTest::keyClicks(f.text(), "A");
    f.click("cmdPlus");
    QCOMPARE(f.bytes(), QByteArray("B"));
}

QTEST_MAIN(MendrelWindowTest)
#include "tst_frmTool3.moc"
