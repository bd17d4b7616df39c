// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "ByteText.h"
#include "ByteTextEdit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

// Text that reaches the byte-exact boxes from outside: typed, pasted,
// committed by an input method, or copied out of one box into another.
class TextFromOutsideTest : public QObject {
    Q_OBJECT

private slots:
    void refusesCharacterWithoutCode();
    void pastedTextKeepsItsBytes_data();
    void pastedTextKeepsItsBytes();
    void copiedSelectionPastesBackTheSameBytes_data();
    void copiedSelectionPastesBackTheSameBytes();
};

namespace {

struct PastableTextEdit : ByteTextEdit {
    using ByteTextEdit::createMimeDataFromSelection;
    using ByteTextEdit::insertFromMimeData;
};

// How text from outside reaches a box: pasted, or committed by an input method.
enum class Route { Paste, InputMethod };

// A key press that types text no keyboard layout of the test machine has.
void typeText(QWidget* widget, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

}

void TextFromOutsideTest::refusesCharacterWithoutCode()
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

void TextFromOutsideTest::pastedTextKeepsItsBytes_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("bytes");
    const QList<std::tuple<const char*, QString, QByteArray>> texts = {
        {"a CR b", QStringLiteral("a\rb"), QByteArray("a\rb")},
        {"CR at the end", QStringLiteral("a\r"), QByteArray("a\r")},
        {"CR at the start", QStringLiteral("\ra"), QByteArray("\ra")},
        {"CR CR LF", QStringLiteral("a\r\r\nb"), QByteArray("a\r\r\nb")},
        {"CR LF is a line break", QStringLiteral("a\r\nb"), QByteArray("a\r\nb")},
        {"LF is a line break", QStringLiteral("a\nb"), QByteArray("a\r\nb")},
        {"LF CR", QStringLiteral("a\n\rb"), QByteArray("a\r\n\rb")},
        {"raw SOH, VT and DEL", QStringLiteral("a\x01\x0B\x7F" "b"), QByteArray("a\x01\x0B\x7F" "b")},
    };
    for (const auto& [label, pasted, bytes] : texts) {
        QTest::addRow("pasted: %s", label) << int(Route::Paste) << pasted << bytes;
        QTest::addRow("input method: %s", label) << int(Route::InputMethod) << pasted << bytes;
    }
}

// Whatever way it comes in, the text keeps its codes and shows as the box
// shows those codes when it is given them.
void TextFromOutsideTest::pastedTextKeepsItsBytes()
{
    QFETCH(int, route);
    QFETCH(QString, pasted);
    QFETCH(QByteArray, bytes);
    PastableTextEdit box;
    if (route == int(Route::Paste)) {
        QMimeData source;
        source.setText(pasted);
        box.insertFromMimeData(&source);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(pasted);
        QApplication::sendEvent(&box, &commit);
    }
    QCOMPARE(box.bytes(), bytes);
    QCOMPARE(box.document()->toPlainText(), ByteText::toDisplay(bytes, ByteText::Box::MultiLine));

    // The single-line box shows every control code as its picture.
    const QByteArray singleBytes = ByteText::fromDisplay(QString(pasted).remove(u'\n'),
                                                         ByteText::Box::SingleLine).value_or("?");
    ByteLineEdit single;
    single.insert(QString(pasted).remove(u'\n'));
    QCOMPARE(single.bytes(), singleBytes);
    QCOMPARE(single.displayText(), ByteText::toDisplay(singleBytes, ByteText::Box::SingleLine));
}

void TextFromOutsideTest::copiedSelectionPastesBackTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray everyCode;
    for (int code = 0; code < 256; ++code)
        everyCode += char(code);
    QTest::newRow("no-break space") << QByteArray("a\xA0" "b");
    QTest::newRow("every code, then line breaks") << everyCode + "\r\n\r\nz\r\n";
    QTest::newRow("lone CR and LF") << QByteArray("\r\n\r\n\r");
}

// Copy, cut and drag hand out the selection as the box shows it; pasted into
// a box it gives back the same codes.
void TextFromOutsideTest::copiedSelectionPastesBackTheSameBytes()
{
    QFETCH(QByteArray, bytes);
    PastableTextEdit copied;
    copied.setBytes(bytes);
    copied.selectAll();
    const std::unique_ptr<QMimeData> data(copied.createMimeDataFromSelection());
    PastableTextEdit pasted;
    pasted.insertFromMimeData(data.get());
    QCOMPARE(pasted.bytes(), bytes);
}

QTEST_MAIN(TextFromOutsideTest)
#include "tst_TextFromOutside.moc"
