// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxTexts.h"
#include "ByteTextEdit.h"
#include "StateUndoItem.h"
#include "UndoKeys.h"
#include "UndoWalk.h"

#include <QAction>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

// The text box's own history: a text a command puts in the box is one step
// of it, with the state the command set alongside.
class TextBoxUndoTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there, so the two must be renamed together.
    void replacedTextIsOneUndoStep_data();
    void replacedTextIsOneUndoStep();
    void randomReplacementsUndoByteForByte();
    void stateGoesBackAndForthWithTheText();
    void lineBreaksFollowTheTextBackAndForth();
    void typingAfterReplacedTextIsAStepOfItsOwn_data();
    void typingAfterReplacedTextIsAStepOfItsOwn();
    void undoKeysGoToTheWindowWithoutOwnUndo_data();
    void undoKeysGoToTheWindowWithoutOwnUndo();
};

namespace {

// The text as the box holds it and as its document shows it.
QString textState(const ByteTextEdit& box)
{
    // Both halves are in hex, so control codes and no-break spaces can be read in a failed
    // comparison. The second half shows when the document has drifted from the bytes the box
    // reports.
    return QStringLiteral("bytes %1 | shown %2")
        .arg(QString::fromLatin1(box.bytes().toHex(' ')), QString::fromLatin1(shownBytes(box).toHex(' ')));
}

}

void TextBoxUndoTest::replacedTextIsOneUndoStep_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QByteArray everyCode;
    for (int code = 0; code < 256; ++code)
        everyCode += char(code);
    // Counting up puts LF (10) before CR (13) with two codes between, so the loop alone makes no
    // CR LF pair; this tail adds three. Reversed, its leading CR LF CR LF becomes LF CR LF CR: one
    // pair between a lone LF and a lone CR.
    everyCode += "\r\n\r\n\xA0\xA0\r\n";
    QByteArray reversed = everyCode;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("empty to text") << QByteArray() << QByteArray("abc");
    QTest::newRow("text to empty") << QByteArray("abc\r\n") << QByteArray();
    QTest::newRow("line break loses its LF") << QByteArray("ab\r\ncd") << QByteArray("ab\rcd");
    QTest::newRow("lone CR gains an LF") << QByteArray("ab\rcd") << QByteArray("ab\r\ncd");
    QTest::newRow("CR before a line break") << QByteArray("a\r\nb") << QByteArray("a\r\r\nb");
    QTest::newRow("LF CR turned round") << QByteArray("x\n\ry") << QByteArray("x\r\ny");
    QTest::newRow("new middle, same ends") << QByteArray("cipher one\r\ntext") << QByteArray("cipher two\r\ntext");
    QTest::newRow("line breaks at both ends") << QByteArray("\r\nab\r\n") << QByteArray("\r\n\r\n");
    QTest::newRow("every code, then reversed") << everyCode << reversed;
}

// One Undo must give back the former bytes and leave nothing more to undo, so setBytes may not
// leave a step of its own in the history.
void TextBoxUndoTest::replacedTextIsOneUndoStep()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    ByteTextEdit box;
    box.setBytes(before);
    // With the caret at the end of a text, finding it at 0 after replaceBytes shows that the call
    // moved it.
    box.moveCursor(QTextCursor::End);
    QSignalSpy edited(&box, &ByteTextEdit::bytesEdited);

    box.replaceBytes(after);
    QCOMPARE(box.bytes(), after);
    QCOMPARE(shownBytes(box), after);
    QCOMPARE(box.textCursor().position(), 0);
    // replaceBytes itself emits no bytesEdited, while the undo below emits it once.
    QCOMPARE(edited.count(), 0);

    UndoKeys::undo(&box);
    QCOMPARE(box.bytes(), before);
    QCOMPARE(shownBytes(box), before);
    QVERIFY(!box.document()->isUndoAvailable());
    QCOMPARE(edited.count(), 1);
    UndoKeys::redo(&box);
    QCOMPARE(box.bytes(), after);
    QCOMPARE(shownBytes(box), after);
}

void TextBoxUndoTest::randomReplacementsUndoByteForByte()
{
    QRandomGenerator random(14);
    ByteTextEdit box;
    UndoWalk walk(&box, [&box] { return textState(box); });
    QByteArray text;
    for (int step = 0; step < 60; ++step) {
        // Mostly a piece of the text changed, as a command that keeps the rest.
        QByteArray next = text;
        // bounded leaves out its upper limit, hence the + 1: in a text of 10 bytes from lies in 0
        // to 10, and at 10 the length can only be 0, which appends. An empty text asks for
        // bounded(1) and gets 0.
        const int from = random.bounded(int(next.size()) + 1);
        const int length = random.bounded(int(next.size()) - from + 1);
        next.replace(from, length, randomText(random, random.bounded(0, 40)));
        if (step % 10 == 0)
            next = randomText(random, random.bounded(0, 300));
        // Replacing a text by itself adds no step to the history, so the walk is not told of one.
        if (next == text)
            continue;
        walk.step([&] { box.replaceBytes(next); });
        QCOMPARE(box.bytes(), next);
        QCOMPARE(shownBytes(box), next);
        text = next;
    }
    walk.checkBack();
    QVERIFY(!box.document()->isUndoAvailable());
    walk.checkForth();
}

void TextBoxUndoTest::stateGoesBackAndForthWithTheText()
{
    ByteTextEdit box;
    int state = 0;
    const auto restore = [&state](const int& value) { state = value; };
    // The state changes here at once; the item given to replaceBytes takes it to before on Undo
    // and to newState on Redo through restore. The old value has to be read before state is
    // overwritten, or both ends of the item would be newState.
    const auto replace = [&](const QByteArray& text, int newState) {
        const int before = state;
        state = newState;
        box.replaceBytes(text, StateUndoItem<int>::between(before, newState, restore));
    };
    UndoWalk walk(&box, [&] { return textState(box) + QStringLiteral(" | state %1").arg(state); });
    walk.step([&] { replace("first", 1); });
    QCOMPARE(box.bytes(), QByteArray("first"));
    walk.step([&] { replace("first", 2); }); // the state alone is a step
    QCOMPARE(box.bytes(), QByteArray("first"));
    walk.step([&] { replace("second", 2); }); // the text alone is a step
    // Called outside walk.step, because text and state are both as they were and the walk must not
    // count a step.
    replace("second", 2); // neither: no step
    QCOMPARE(box.bytes(), QByteArray("second"));
    QCOMPARE(state, 2);
    walk.checkBack();
    QCOMPARE(box.bytes(), QByteArray());
    QCOMPARE(state, 0);
    QVERIFY(!box.document()->isUndoAvailable());
    walk.checkForth();
}

namespace {

// Where the box breaks the lines of its text: whether any line after the
// first starts inside a word, as a box breaks a word too long for it.
QString lineBreaks(const ByteTextEdit& box)
{
    const QTextBlock block = box.document()->firstBlock();
    QTextLayout* layout = block.layout();
    const QString shown = block.text();
    bool insideWord = false;
    for (int line = 1; line < layout->lineCount(); ++line)
        insideWord = insideWord || shown[layout->lineAt(line).textStart() - 1] != u' ';
    return QStringLiteral("%1 lines, %2").arg(layout->lineCount()).arg(insideWord ? "inside words" : "between words");
}

}

// A text with a word longer than the box breaks inside it, prose only
// between words; a command that swaps one for the other, its Undo and its
// Redo each leave the lines broken as the text they show wants.
void TextBoxUndoTest::lineBreaksFollowTheTextBackAndForth()
{
    QByteArray prose;
    while (prose.size() < 3000)
        prose += "publishing the article about a remarkable discovery, ";
    // The phrase has 53 characters, so 57 copies make 3021. With each space turned into '%' the
    // text has none left, and no line can start behind a space.
    QByteArray lowered = prose;
    lowered.replace(' ', '%');
    ByteTextEdit box;
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    UndoWalk walk(&box, [&box] { return textState(box) + QStringLiteral(" | ") + lineBreaks(box); });
    walk.step([&] { box.replaceBytes(lowered); });
    QCOMPARE(lineBreaks(box).endsWith(QStringLiteral("inside words")), true);
    walk.step([&] { box.replaceBytes(prose); });
    QCOMPARE(lineBreaks(box).endsWith(QStringLiteral("between words")), true);
    // The swap was byte for byte, so position 1500 is the same place in both texts: the first 1500
    // bytes have no spaces, the rest is prose again.
    walk.step([&] { box.replaceBytes(lowered.left(1500) + prose.mid(1500)); });
    walk.checkAll();
}

void TextBoxUndoTest::typingAfterReplacedTextIsAStepOfItsOwn_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("replaced");
    QTest::newRow("into an empty box") << QByteArray() << QByteArray("abc");
    QTest::newRow("over a text") << QByteArray("xyz") << QByteArray("abc");
    QTest::newRow("ending in a line break") << QByteArray("xyz") << QByteArray("abc\r\n");
}

// Both typed letters go with one Undo, and the replacement goes with the next: "xyz" replaced by
// "abc" and typed on goes from "abcde" to "abc" and then to "xyz".
void TextBoxUndoTest::typingAfterReplacedTextIsAStepOfItsOwn()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, replaced);
    ByteTextEdit box;
    box.setBytes(before);
    box.replaceBytes(replaced);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, "de");
    QCOMPARE(box.bytes(), replaced + "de");
    UndoKeys::undo(&box);
    QCOMPARE(box.bytes(), replaced);
    UndoKeys::undo(&box);
    QCOMPARE(box.bytes(), before);
}

void TextBoxUndoTest::undoKeysGoToTheWindowWithoutOwnUndo_data()
{
    QTest::addColumn<bool>("ownUndo");
    QTest::newRow("own undo: the box takes the keys") << true;
    QTest::newRow("no own undo: the window takes the keys") << false;
}

void TextBoxUndoTest::undoKeysGoToTheWindowWithoutOwnUndo()
{
    QFETCH(bool, ownUndo);
    QMainWindow window;
    auto* box = new ByteTextEdit;
    window.setCentralWidget(box);
    auto* undo = new QAction(&window);
    undo->setShortcuts(QKeySequence::Undo);
    auto* redo = new QAction(&window);
    redo->setShortcuts(QKeySequence::Redo); // Ctrl+Shift+Z and Ctrl+Y among them
    // An action's shortcut works only once the action is added to a widget; having the window as
    // its parent is not enough.
    window.addActions({undo, redo});
    QSignalSpy undone(undo, &QAction::triggered);
    QSignalSpy redone(redo, &QAction::triggered);
    box->setOwnUndo(ownUndo);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    QTest::keyClicks(box, "ab");
    UndoKeys::undo(box);
    QCOMPARE(box->bytes(), ownUndo ? QByteArray() : QByteArray("ab"));
    // Two redo keys are sent. With own undo the first brings "ab" back and the second finds
    // nothing to redo; without it both trigger the window's action, which only gets counted here,
    // and the box keeps "ab" throughout.
    UndoKeys::redo(box);
    UndoKeys::redoWithY(box);
    QCOMPARE(box->bytes(), QByteArray("ab"));
    QCOMPARE(undone.count(), ownUndo ? 0 : 1);
    QCOMPARE(redone.count(), ownUndo ? 0 : 2);
}

QTEST_MAIN(TextBoxUndoTest)
#include "tst_TextBoxUndo.moc"
