// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxTexts.h"
#include "ByteLineEdit.h"
#include "ByteText.h"
#include "ByteTextEdit.h"
#include "UndoKeys.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextLayout>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBlock>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

// Puts texts into the two byte-holding boxes with setBytes, key presses, replaceLastByte or edits
// of the document behind the box, and compares the bytes that come back with the expected ones.
// Where bytes alone would not tell enough, the tests also count signals, follow caret and scroll
// bar, undo and redo, or read widths and line starts from the text layout. A slot ending in _data
// supplies the rows for the slot it is named after. The tests share no members: each makes its own
// boxes, so none depends on what another did before it.
class TextBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCodeRoundTripsThroughBoxes();
    void randomTextsRoundTripThroughBoxes();
    void enterTypesLineBreak();
    void replacesLastByteInPlace_data();
    void replacesLastByteInPlace();
    void replacingLastByteKeepsTheView();
    void undoesEditThatLeavesACharacterWithoutCode_data();
    void undoesEditThatLeavesACharacterWithoutCode();
    void unassignedCodesShowWithoutShaping_data();
    void unassignedCodesShowWithoutShaping();
    void wrapsAtWordBoundaries_data();
    void wrapsAtWordBoundaries();
};

void TextBoxesTest::everyCodeRoundTripsThroughBoxes()
{
    ByteTextEdit multi;
    ByteLineEdit single;
    QByteArray all;
    for (int code = 0; code < 256; ++code) {
        // The form with a count also holds code 0, where a C string would end.
        const QByteArray one(1, char(code));
        multi.setBytes(one);
        QCOMPARE(multi.bytes(), one);
        single.setBytes(one);
        QCOMPARE(single.bytes(), one);
        all += one;
    }
    // In rising order LF and CR stand apart, so these are the only CR LF pairs in the text; the
    // single-line box has to give them back as well.
    all += "\r\n\r\n\xA0\xA0\r\n";
    multi.setBytes(all);
    QCOMPARE(multi.bytes(), all);
    single.setBytes(all);
    QCOMPARE(single.bytes(), all);
}

void TextBoxesTest::randomTextsRoundTripThroughBoxes()
{
    QRandomGenerator random(65535);
    ByteTextEdit multi;
    ByteLineEdit single;
    for (int trial = 0; trial < 100; ++trial) {
        // The boxes are kept over all trials, so anything left of the former text would show up in
        // the next one. bounded(0, 500) gives 0 to 499, so an empty text can come up too.
        const QByteArray bytes = randomText(random, random.bounded(0, 500));
        multi.setBytes(bytes);
        QCOMPARE(multi.bytes(), bytes);
        single.setBytes(bytes);
        QCOMPARE(single.bytes(), bytes);
    }
    const QByteArray longest = randomText(random, 65535);
    multi.setBytes(longest);
    QCOMPARE(multi.bytes(), longest);
    single.setBytes(longest);
    QCOMPARE(single.bytes(), longest);
}

void TextBoxesTest::enterTypesLineBreak()
{
    ByteTextEdit box;
    QSignalSpy edited(&box, &ByteTextEdit::bytesEdited);
    QTest::keyClicks(&box, "ab");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "c");
    QCOMPARE(box.bytes(), QByteArray("ab\r\nc"));
    // Return adds two bytes, CR and LF, but is one key. Four keys were pressed, and the lower
    // bound lets a key emit more than one signal.
    QVERIFY(edited.count() >= 4);
}

void TextBoxesTest::replacesLastByteInPlace_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("letter") << QByteArray("xyA") << int('B') << QByteArray("xyB");
    QTest::newRow("only character") << QByteArray("A") << 0 << QByteArray("\0", 1);
    // Only the last byte changes, not the line break as a whole: 0D 0A becomes 0D 0B, and the CR
    // stays as a code of its own.
    QTest::newRow("line break loses its LF") << QByteArray("ab\r\n") << 11 << QByteArray("ab\r\x0B");
    QTest::newRow("CR gains an LF") << QByteArray("ab\r\x0B") << 10 << QByteArray("ab\r\n");
    QTest::newRow("line break alone") << QByteArray("\r\n") << 9 << QByteArray("\r\t");
    QTest::newRow("character after a line break") << QByteArray("a\r\nb") << 255 << QByteArray("a\r\n\xFF");
    QTest::newRow("lone LF") << QByteArray("a\n") << 11 << QByteArray("a\x0B");
    QTest::newRow("lone CR turned LF") << QByteArray("a\r") << 10 << QByteArray("a\n");
    QTest::newRow("second CR turned LF pairs with the first") << QByteArray("a\r\r") << 10 << QByteArray("a\r\n");
    QTest::newRow("CR gains an LF at the start") << QByteArray("\r\x0B") << 10 << QByteArray("\r\n");
    QTest::newRow("two line breaks, the last loses its LF") << QByteArray("\r\n\r\n") << 9 << QByteArray("\r\n\r\t");
    QTest::newRow("tab to a letter") << QByteArray("a\t") << int('x') << QByteArray("ax");
    QTest::newRow("no-break space") << QByteArray("a\xA0") << 0xA1 << QByteArray("a\xA1");
    QTest::newRow("same code") << QByteArray("ab") << int('b') << QByteArray("ab");
}

// Each row runs with the caret at the end, at the start and just before the last character,
// because the replacement edits the document and the caret must keep its place relative to the
// text.
void TextBoxesTest::replacesLastByteInPlace()
{
    QFETCH(QByteArray, before);
    QFETCH(int, code);
    QFETCH(QByteArray, after);
    ByteTextEdit box;
    box.setBytes(before);
    box.moveCursor(QTextCursor::End);
    QSignalSpy edited(&box, &ByteTextEdit::bytesEdited);

    QVERIFY(box.replaceLastByte(uchar(code)));
    QCOMPARE(box.bytes(), after);
    QCOMPARE(edited.count(), 0);
    QVERIFY(box.textCursor().atEnd());
    // Putting in the code already there changes nothing, so no undo is asked to bring the old text
    // back.
    if (after != before) {
        box.undo();
        QCOMPARE(box.bytes(), before);
    }

    box.setBytes(before);
    box.moveCursor(QTextCursor::Start);
    box.replaceLastByte(uchar(code));
    QCOMPARE(box.bytes(), after);
    QVERIFY(box.textCursor().atStart());

    // A caret before the last character stays before what replaces it.
    box.setBytes(before);
    box.moveCursor(QTextCursor::End);
    box.moveCursor(QTextCursor::Left);
    const int beforeLast = box.textCursor().position();
    box.replaceLastByte(uchar(code));
    box.moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    // Selecting to the end leaves the anchor where the caret stood. That place can fall away when
    // the shown text gets shorter: in "ab", CR, VT the caret is at 3 of 4; once the last two
    // become a line break, which takes one position, the end is 3 and the caret is expected at 2,
    // in front of the break.
    QCOMPARE(box.textCursor().anchor(), std::min(beforeLast, box.textCursor().position() - 1));
}

void TextBoxesTest::replacingLastByteKeepsTheView()
{
    ByteTextEdit box;
    box.resize(300, 200);
    box.show();
    QByteArray text;
    for (int line = 0; line < 1000; ++line)
        text += "line " + QByteArray::number(line) + "\r\n";
    box.setBytes(text);
    QVERIFY(box.verticalScrollBar()->maximum() > 0);
    // The caret stands in line 500, and the view shows line 200.
    QTextCursor caret = box.textCursor();
    caret.setPosition(box.document()->findBlockByNumber(500).position() + 2);
    box.setTextCursor(caret);
    // Set after the caret, since moving the caret can scroll the view to it.
    box.verticalScrollBar()->setValue(200);
    const int caretPosition = box.textCursor().position();

    // The text ends in CR LF. Code 11 splits that break into CR and VT, 10 joins it again, and 'x'
    // leaves a CR with 'x' behind it, so a line goes, comes back and goes again far below the
    // view.
    QVERIFY(box.replaceLastByte(11));
    QVERIFY(box.replaceLastByte(10));
    QVERIFY(box.replaceLastByte('x'));
    QCOMPARE(box.bytes(), text.chopped(1) + 'x');
    QCOMPARE(box.verticalScrollBar()->value(), 200);
    QCOMPARE(box.textCursor().position(), caretPosition);

    ByteTextEdit empty;
    // With no last byte to replace, the call returns false and the box stays empty.
    QVERIFY(!empty.replaceLastByte('a'));
    QCOMPARE(empty.bytes(), QByteArray());
}


namespace {

// Qt's context-menu entry "Insert Unicode control character" inserts through
// the document's cursor, as the first three do.
enum class Insert { CursorAtEnd, CursorInsideWord, CursorAfterLineBreak, BoxPlainText };

}

void TextBoxesTest::undoesEditThatLeavesACharacterWithoutCode_data()
{
    QTest::addColumn<int>("insert");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("ownUndo");
    QTest::newRow("left-to-right mark at the end, behind the typing")
        << int(Insert::CursorAtEnd) << QStringLiteral("\u200E") << true;
    QTest::newRow("letters around a CJK character inside a word")
        << int(Insert::CursorInsideWord) << QStringLiteral("x\u4E2Dy") << true;
    QTest::newRow("zero-width joiner after a line break")
        << int(Insert::CursorAfterLineBreak) << QStringLiteral("\u200D") << true;
    QTest::newRow("the box's own insertPlainText") << int(Insert::BoxPlainText) << QStringLiteral("\u202E!") << true;
    QTest::newRow("inside a word, without own undo")
        << int(Insert::CursorInsideWord) << QStringLiteral("x\u4E2Dy") << false;
    QTest::newRow("at the end, without own undo") << int(Insert::CursorAtEnd) << QStringLiteral("\u200E") << false;
}

void TextBoxesTest::undoesEditThatLeavesACharacterWithoutCode()
{
    QFETCH(int, insert);
    QFETCH(QString, inserted);
    QFETCH(bool, ownUndo);
    const QByteArray before("cipher\r\ntext\x85\x81");
    ByteTextEdit box;
    box.setOwnUndo(ownUndo);
    box.setBytes(before);
    box.moveCursor(QTextCursor::End);
    // Typing just before the refused edit, which may join the typing's step.
    QTest::keyClicks(&box, "w");
    const QByteArray typed = before + 'w';
    QSignalSpy edited(&box, &ByteTextEdit::bytesEdited);
    QSignalSpy refused(&box, &ByteTextEdit::characterRefused);

    // This cursor writes straight into the document, past the box's own handling of keys and
    // pastes.
    QTextCursor cursor(box.document());
    switch (Insert(insert)) {
    case Insert::CursorAtEnd:
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(inserted);
        break;
    case Insert::CursorInsideWord:
        cursor.setPosition(3);
        cursor.insertText(inserted);
        break;
    case Insert::CursorAfterLineBreak:
        // The six letters of "cipher" and a line break taking one position put 7 at the start of
        // "text".
        cursor.setPosition(7);
        cursor.insertText(inserted);
        break;
    case Insert::BoxPlainText:
        box.insertPlainText(inserted);
        break;
    }

    // The whole insertion goes, so the x and y around the character without a code are gone too.
    // The document is compared as well, because right bytes alone would not show a character left
    // on display.
    QCOMPARE(box.bytes(), typed);
    QCOMPARE(box.document()->toPlainText(), ByteText::toDisplay(typed, ByteText::Box::MultiLine));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(edited.count(), 0);
    if (ownUndo) {
        // The history before the refused edit stays, and the edit cannot be redone.
        QVERIFY(!box.document()->isRedoAvailable());
        // Undo takes back the typed w and Redo brings it again, so the refused edit has neither
        // swallowed that step nor emptied the history.
        UndoKeys::undo(&box);
        QCOMPARE(shownBytes(box), before);
        UndoKeys::redo(&box);
        QCOMPARE(shownBytes(box), typed);
    }
    // The box goes on taking edits from the text it went back to.
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, "z");
    QCOMPARE(box.bytes(), typed + 'z');
}

void TextBoxesTest::unassignedCodesShowWithoutShaping_data()
{
    QTest::addColumn<char>("code");
    for (const char code : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        QTest::addRow("code %d", int(uchar(code))) << code;
}

// A box that leaves glyph shaping out still gives each of the code page's
// unassigned codes the room of a character, and leaves shaping out again
// once the text holds none of them.
void TextBoxesTest::unassignedCodesShowWithoutShaping()
{
    QFETCH(char, code);
    ByteTextEdit box;
    box.setShapingLeftOut(true);
    // The block's rectangle is asked for so that the layout has the line ready before lineAt(0) is
    // read.
    const auto drawnWidth = [&box](const QByteArray& bytes) {
        box.setBytes(bytes);
        const QTextBlock block = box.document()->firstBlock();
        box.document()->documentLayout()->blockBoundingRect(block);
        return block.layout()->lineAt(0).naturalTextWidth();
    };
    const qreal plain = drawnWidth("AB");
    QCOMPARE(box.font().styleStrategy(), QFont::PreferNoShaping);
    const qreal withCode = drawnWidth(QByteArray("A") + code + "B");
    QVERIFY2(withCode > plain, qPrintable(QStringLiteral("%1 wide against %2").arg(withCode).arg(plain)));
    // Measured again after the code has been in the box: the same width, and the strategy checked
    // below, show that nothing done for the code remains.
    QCOMPARE(drawnWidth("AB"), plain);
    QCOMPARE(box.font().styleStrategy(), QFont::PreferNoShaping);
}

void TextBoxesTest::wrapsAtWordBoundaries_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("breaksInsideWords");
    QByteArray prose;
    while (prose.size() < 2000)
        prose += "publishing the article about a remarkable discovery, ";
    QTest::newRow("prose") << prose << false;
    QTest::newRow("one word longer than the line") << QByteArray(2000, 'w') << true;
}

void TextBoxesTest::wrapsAtWordBoundaries()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, breaksInsideWords);
    ByteTextEdit box;
    box.resize(300, 200);
    box.show();
    box.setBytes(text);
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QTextBlock block = box.document()->firstBlock();
    QTextLayout* layout = block.layout();
    // With a single line the loop below would pass without checking anything.
    QVERIFY(layout->lineCount() > 5);
    const QString shown = block.text();
    for (int line = 1; line < layout->lineCount(); ++line) {
        const int start = layout->lineAt(line).textStart();
        // The character before a line's start tells the kind of break, since the space at a break
        // stays on the line above. Each line after the first has to agree with the row: it follows
        // a space in the prose and a 'w' in the long word.
        const bool insideWord = shown[start - 1] != u' ';
        QVERIFY2(insideWord == breaksInsideWords, qPrintable(QStringLiteral("line %1 starts with \"%2\"")
                                                                 .arg(line)
                                                                 .arg(shown.mid(start, 12))));
    }
}

QTEST_MAIN(TextBoxesTest)
#include "tst_TextBoxes.moc"
