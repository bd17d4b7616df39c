// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "RecordingPrinter.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "TarvikWindowTest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Drives the cipher tool's window through its own controls and checks what the user then sees: the
// text box, the bit label, the prompts and the status bar. Scripted dialogs answer whenever a
// button asks for a key. Several tests also look at the cipher tool behind the window, so that the
// two cannot drift apart. The expected texts follow one rule: each key digit is added to the code
// of one character, the key repeating along the text.
class frmTarvikTest : public TarvikWindowTest {
    Q_OBJECT

private slots:
    void opensWithTitleAndColumnOfControls();
    void cipherClickEnciphersTextAndShowsBits();
    void doubleKeyCheckBoxDoublesTheKey();
    void doubleKeyFollowsTheBoxHoweverItChanges_data();
    void doubleKeyFollowsTheBoxHoweverItChanges();
    void refusedKeyLeavesWindowAlone();
    void eraseClearsTextAndBits();
};

void frmTarvikTest::opensWithTitleAndColumnOfControls()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tarvik  V5.0"));
    auto* bit = control<QLabel>("lblBit");
    auto* enc = control<QLabel>("lblEnc");
    QCOMPARE(bit->text() + ' ' + enc->text(), QStringLiteral("0 Bit Encryption"));
    QCOMPARE(enc->y(), bit->y());
    QVERIFY(enc->x() > bit->geometry().right());
    QVERIFY(enc->x() - bit->geometry().right() < 2 * enc->fontMetrics().horizontalAdvance(u' '));

    auto* check = control<QCheckBox>("ckDouble");
    QCOMPARE(check->text(), QStringLiteral("Bits Times 2 "));
    QVERIFY(!check->isChecked());
    QCOMPARE(check->toolTip(), QStringLiteral("Checking This checkbox enables double encryption strength up to 456bit!"));

    auto* text = textBox();
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(text->toPlainText().isEmpty());

    // Top to bottom on the left of the text: strength, check box, then the
    // buttons, each in a colour of its own.
    const QList<std::pair<const char*, const char*>> buttons = {
        {"cmdCipher", "Cipher"}, {"cmdDecipher", "Decipher"}, {"cmdLoad", "Load"},
        {"cmdSave", "Save"},     {"cmdPrint", "Print"},       {"cmdErase", "Erase Text"},
    };
    // Positions are mapped to the window because x() and y() count from a widget's own parent and
    // would not compare across different parents.
    const auto top = [this](QWidget* w) { return w->mapTo(m_window, QPoint()).y(); };
    // Gives the first x past the widget, so one that just touches the text box still passes the <=
    // test.
    const auto right = [this](QWidget* w) { return w->mapTo(m_window, QPoint(w->width(), 0)).x(); };
    const int textLeft = text->mapTo(m_window, QPoint()).x();
    QVERIFY(top(check) > top(bit));
    QVERIFY(right(check) <= textLeft);
    int above = top(check);
    QSet<QRgb> colours;
    for (const auto& [name, caption] : buttons) {
        auto* button = control<QPushButton>(name);
        QCOMPARE(button->text(), QString::fromLatin1(caption));
        QVERIFY2(top(button) > above, name);
        QVERIFY2(right(button) <= textLeft, name);
        above = top(button);
        colours << button->palette().color(QPalette::Button).rgb();
    }
    // A set drops duplicates, so six entries mean six different colours.
    QCOMPARE(colours.size(), int(buttons.size()));
    QVERIFY(!colours.contains(m_window->palette().color(QPalette::Window).rgb()));
}

void frmTarvikTest::cipherClickEnciphersTextAndShowsBits()
{
    typeText("AB");
    QCOMPARE(m_window->cipherTool().text(), QByteArray("AB"));
    cipherWith("1234567890123456");
    QCOMPARE(m_dialogs->prompts, QStringList{"Enter 1 to 32 Digit Number "});
    // A+1 is B and B+2 is D. Dots pad the text to 64 characters, so the third is '.' (46) + 3 =
    // '1' (49), and a 0 digit leaves the dot as it is. The 16 digits then run three more times
    // over padding alone.
    QCOMPARE(textBox()->bytes(), "BD1234567./01234" + QByteArray("/01234567./01234").repeated(3));
    QCOMPARE(bitShown(), QStringLiteral("128"));
    QCOMPARE(control<QLabel>("lblBit")->accessibleName(), QStringLiteral("128"));

    m_dialogs->promptAnswers = {QStringLiteral("1234567890123456")};
    click("cmdDecipher");
    QCOMPARE(m_dialogs->prompts.last(), QStringLiteral("Enter Correct 1 to 32 Digit Number used to cipher message "));
    // Deciphering takes the digits off again but keeps the padding: 2 letters and 62 dots.
    QCOMPARE(textBox()->bytes(), "AB" + QByteArray(62, '.'));
    QCOMPARE(bitShown(), QStringLiteral("128"));
}

void frmTarvikTest::doubleKeyCheckBoxDoublesTheKey()
{
    auto* check = control<QCheckBox>("ckDouble");
    clickDoubleKey();
    QVERIFY(check->isChecked());
    QVERIFY(m_window->cipherTool().doubleKey());
    typeText("AB");
    cipherWith("12");
    // Doubling appends the key reversed: 12 becomes 1221, four digits of 8 bits each. After B and
    // D the dots turn into 0 and / for 2 and 1, then the four digits start again.
    QCOMPARE(bitShown(), QStringLiteral("32"));
    QVERIFY(textBox()->bytes().startsWith("BD0//00/"));

    clickDoubleKey();
    QVERIFY(!m_window->cipherTool().doubleKey());
    // This enciphers the text left by the first run, so only the bit count is checked.
    cipherWith("12");
    QCOMPARE(bitShown(), QStringLiteral("16"));
}

namespace {

enum class BoxChange { MouseClick, SpaceKey, SetChecked, AccessibleAction };

// Sets the check box the way a screen reader does: with the action it offers.
void setThroughAccessibility(QCheckBox* check, bool checked)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(check);
    QVERIFY(accessible && accessible->actionInterface());
    QAccessibleActionInterface* actions = accessible->actionInterface();
    const QStringList offered = actions->actionNames();
    const QString action = offered.contains(QAccessibleActionInterface::toggleAction())
                               ? QAccessibleActionInterface::toggleAction()
                               : QAccessibleActionInterface::pressAction();
    QVERIFY2(offered.contains(action), qPrintable(offered.join(", ")));
    // Either action flips the box, so a box already in the wanted state must be left alone.
    if (check->isChecked() != checked)
        actions->doAction(action);
    // A press action clicks the box with a short animation.
    QTRY_COMPARE(check->isChecked(), checked);
}

}

// Lets a test data column carry the enum. It stands outside the unnamed namespace because the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(BoxChange)

void frmTarvikTest::doubleKeyFollowsTheBoxHoweverItChanges_data()
{
    QTest::addColumn<BoxChange>("change");
    QTest::newRow("mouse click") << BoxChange::MouseClick;
    QTest::newRow("space key") << BoxChange::SpaceKey;
    QTest::newRow("set by the program") << BoxChange::SetChecked;
    QTest::newRow("accessibility action") << BoxChange::AccessibleAction;
}

void frmTarvikTest::doubleKeyFollowsTheBoxHoweverItChanges()
{
    QFETCH(BoxChange, change);
    auto* check = control<QCheckBox>("ckDouble");
    // The mouse and the space key only flip the box, whatever state is wanted, so the calls must
    // alternate from the unchecked start; the comparison at the end catches one out of turn.
    const auto setBox = [&](bool checked) {
        switch (change) {
        case BoxChange::MouseClick:
            clickDoubleKey();
            break;
        case BoxChange::SpaceKey:
            QTest::keyClick(check, Qt::Key_Space);
            break;
        case BoxChange::SetChecked:
            check->setChecked(checked);
            break;
        case BoxChange::AccessibleAction:
            setThroughAccessibility(check, checked);
            break;
        }
        QCOMPARE(check->isChecked(), checked);
    };

    typeText("AB");
    setBox(true);
    QVERIFY(m_window->cipherTool().doubleKey());
    cipherWith("12");
    QCOMPARE(bitShown(), QStringLiteral("32"));
    QVERIFY(textBox()->bytes().startsWith("BD0//00/"));

    typeText("AB");
    setBox(false);
    QVERIFY(!m_window->cipherTool().doubleKey());
    cipherWith("12");
    QCOMPARE(bitShown(), QStringLiteral("16"));
    // Without doubling, 12 simply repeats: after BD the dots give / for 1 and 0 for 2 in turn.
    QVERIFY(textBox()->bytes().startsWith("BD/0/0/0"));
}

void frmTarvikTest::refusedKeyLeavesWindowAlone()
{
    // Puts 3 times 8 bits on the label first, so that a refused key which still changed it would
    // show.
    cipherWith("000");
    QCOMPARE(bitShown(), QStringLiteral("24"));
    typeText("zz");

    m_dialogs->promptAnswers = {QStringLiteral("abc")}; // then cancelled
    click("cmdCipher");
    // The first key took one prompt; abc is refused and asked for again, and that third prompt is
    // cancelled.
    QCOMPARE(m_dialogs->prompts.size(), 3);
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("zz"));
    QCOMPARE(bitShown(), QStringLiteral("24"));
    QVERIFY(!m_window->statusBar()->currentMessage().isEmpty());

    // Without this the last check could pass on the message of the earlier refusal.
    m_window->statusBar()->clearMessage();
    // FA is 250, and 250 + 9 = 259 goes past the largest character code, 255, so the text must
    // stay as typed.
    typeText(QString::fromLatin1("\xFA"));
    cipherWith("9");
    QCOMPARE(textBox()->bytes(), QByteArray("\xFA"));
    QCOMPARE(bitShown(), QStringLiteral("24"));
    QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("255")));
}

void frmTarvikTest::eraseClearsTextAndBits()
{
    typeText("secret");
    cipherWith("7");
    QCOMPARE(bitShown(), QStringLiteral("8"));
    click("cmdErase");
    QCOMPARE(textBox()->toPlainText(), QString());
    QCOMPARE(m_window->cipherTool().text(), QByteArray());
    QCOMPARE(bitShown(), QStringLiteral("0"));
}
// Widgets need the QApplication that this macro starts. The moc file is included because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(frmTarvikTest)
#include "tst_frmTarvik.moc"
