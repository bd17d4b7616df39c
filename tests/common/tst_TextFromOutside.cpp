// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteLineEdit.h"
#include "ByteText.h"
#include "ByteTextEdit.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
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
    void accessibleEditKeepsTheBytes_data();
    void accessibleEditKeepsTheBytes();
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

void TextFromOutsideTest::accessibleEditKeepsTheBytes_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("edit"); // "set" the value, "replace" it all or "insert" at 1
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // from "J$g}"
    const QList<std::tuple<const char*, const char*, QString, QByteArray>> edits = {
        {"value set with a character without a code", "set", QStringLiteral("x\u4E2Dy"), "J$g}"},
        {"whole text replaced with a character without a code", "replace", QStringLiteral("x\u4E2Dy"), "J$g}"},
        {"a character without a code inserted", "insert", QStringLiteral("\u4E2D"), "J$g}"},
        {"a lone CR inserted", "insert", QStringLiteral("\r"), "J\r$g}"},
        {"value set with a lone CR", "set", QStringLiteral("a\rb"), "a\rb"},
        {"value set with codes 128 to 255", "set", QStringLiteral("\u20AC\u00FF"), "\x80\xFF"},
    };
    for (const auto& [label, edit, text, bytes] : edits) {
        QTest::addRow("message box: %s", label) << true << edit << text << bytes;
        QTest::addRow("single-line box: %s", label) << false << edit << text << bytes;
    }
    QTest::newRow("message box: CR LF inserted") << true << "insert" << QStringLiteral("\r\n") << QByteArray("J\r\n$g}");
}

// A screen reader or a test tool edits a box through the accessibility
// interface; the box keeps exact bytes there as it does for a paste, and what
// it shows is what it holds.
void TextFromOutsideTest::accessibleEditKeepsTheBytes()
{
    QFETCH(bool, multiLine);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    ByteTextEdit multi;
    ByteLineEdit single;
    QWidget* box = multiLine ? static_cast<QWidget*>(&multi) : &single;
    const auto boxBytes = [&] { return multiLine ? multi.bytes() : single.bytes(); };
    const auto shown = [&] { return multiLine ? multi.toPlainText() : single.text(); };
    multi.setBytes("J$g}");
    single.setBytes("J$g}");

    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
    QVERIFY(access && access->editableTextInterface() && access->textInterface());
    if (edit == QLatin1String("set"))
        access->setText(QAccessible::Value, text);
    else if (edit == QLatin1String("replace"))
        access->editableTextInterface()->replaceText(0, access->textInterface()->characterCount(), text);
    else
        access->editableTextInterface()->insertText(1, text);

    QCOMPARE(boxBytes(), bytes);
    const ByteText::Box kind = multiLine ? ByteText::Box::MultiLine : ByteText::Box::SingleLine;
    QCOMPARE(shown(), ByteText::toDisplay(bytes, kind));
    QCOMPARE(access->text(QAccessible::Value), ByteText::toDisplay(bytes, kind));
}

QTEST_MAIN(TextFromOutsideTest)
#include "tst_TextFromOutside.moc"
