#include "ByteLineEdit.h"
#include "ByteTextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

class TextBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCodeRoundTripsThroughBoxes();
    void randomTextsRoundTripThroughBoxes();
    void enterTypesLineBreak();
    void refusesCharacterWithoutCode();
};

namespace {

struct PastableTextEdit : ByteTextEdit {
    using ByteTextEdit::insertFromMimeData;
};

// A key press that types text no keyboard layout of the test machine has.
void typeText(QWidget* widget, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

QByteArray randomText(QRandomGenerator& random, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (auto& b : bytes) {
        const int pick = random.bounded(10);
        b = char(pick == 0 ? '\r' : pick == 1 ? '\n' : random.bounded(256));
    }
    return bytes;
}

}

void TextBoxesTest::everyCodeRoundTripsThroughBoxes()
{
    ByteTextEdit multi;
    ByteLineEdit single;
    QByteArray all;
    for (int code = 0; code < 256; ++code) {
        const QByteArray one(1, char(code));
        multi.setBytes(one);
        QCOMPARE(multi.bytes(), one);
        single.setBytes(one);
        QCOMPARE(single.bytes(), one);
        all += one;
    }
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
        const QByteArray bytes = randomText(random, random.bounded(0, 500));
        multi.setBytes(bytes);
        QCOMPARE(multi.bytes(), bytes);
        single.setBytes(bytes);
        QCOMPARE(single.bytes(), bytes);
    }
    const QByteArray longest = randomText(random, 65535);
    multi.setBytes(longest);
    QCOMPARE(multi.bytes(), longest);
}

void TextBoxesTest::enterTypesLineBreak()
{
    ByteTextEdit box;
    QSignalSpy edited(&box, &ByteTextEdit::bytesEdited);
    QTest::keyClicks(&box, "ab");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "c");
    QCOMPARE(box.bytes(), QByteArray("ab\r\nc"));
    QVERIFY(edited.count() >= 4);
}

void TextBoxesTest::refusesCharacterWithoutCode()
{
    PastableTextEdit multi;
    multi.setBytes("ab");
    multi.moveCursor(QTextCursor::End);
    QSignalSpy multiRefused(&multi, &ByteTextEdit::characterRefused);
    typeText(&multi, QStringLiteral("\u4E2D"));
    QMimeData pasted;
    pasted.setText(QStringLiteral("x\u4E2Dy"));
    multi.insertFromMimeData(&pasted);
    QCOMPARE(multi.bytes(), QByteArray("abxy"));
    QCOMPARE(multiRefused.count(), 2);

    ByteLineEdit single;
    single.setBytes("q");
    single.end(false);
    QSignalSpy singleRefused(&single, &ByteLineEdit::characterRefused);
    typeText(&single, QStringLiteral("\u4E2D"));
    QCOMPARE(single.bytes(), QByteArray("q"));
    QVERIFY(singleRefused.count() >= 1);
    typeText(&single, QStringLiteral("\u00E9"));
    QCOMPARE(single.bytes(), QByteArray("q\xE9"));
}

QTEST_MAIN(TextBoxesTest)
#include "tst_TextBoxes.moc"
