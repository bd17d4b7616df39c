// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "RecordingPrinter.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "WindowTest.h"
#include "frmTarvik.h"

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

class frmTarvikTest : public WindowTest<frmTarvik> {
    Q_OBJECT

public:
    frmTarvikTest() : WindowTest(QStringLiteral("Tarvik")) { }

private slots:
    void init();
    void cleanup();

    void opensWithTitleAndColumnOfControls();
    void cipherClickEnciphersTextAndShowsBits();
    void doubleKeyCheckBoxDoublesTheKey();
    void doubleKeyFollowsTheBoxHoweverItChanges_data();
    void doubleKeyFollowsTheBoxHoweverItChanges();
    void refusedKeyLeavesWindowAlone();
    void eraseClearsTextAndBits();
    void saveWritesRecord_data();
    void saveWritesRecord();
    void load_data();
    void load();
    void fileFailuresAreShownAndChangeNothing();
    void cancelledDialogsTouchNoFile();
    void printGoesToPrinterOrSaysWhyNot();

private:
    ByteTextEdit* textBox() const { return control<ByteTextEdit>("txtText"); }
    QString bitShown() const { return control<QLabel>("lblBit")->text(); }
    // Replaces the box's text as the user does: select everything and type.
    void typeText(const QString& text)
    {
        textBox()->selectAll();
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, textBox(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // The check box takes clicks on its box and caption, not on the rest of its row.
    void clickDoubleKey()
    {
        auto* check = control<QCheckBox>("ckDouble");
        QStyleOptionButton option;
        option.initFrom(check);
        const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, box.center());
    }
    void cipherWith(const QString& answer)
    {
        m_dialogs->promptAnswers = {answer};
        click("cmdCipher");
    }
};

void frmTarvikTest::init()
{
    openWindow();
}

void frmTarvikTest::cleanup()
{
    closeWindow();
}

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
    const auto top = [this](QWidget* w) { return w->mapTo(m_window, QPoint()).y(); };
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
    QCOMPARE(colours.size(), int(buttons.size()));
    QVERIFY(!colours.contains(m_window->palette().color(QPalette::Window).rgb()));
}

void frmTarvikTest::cipherClickEnciphersTextAndShowsBits()
{
    typeText("AB");
    QCOMPARE(m_window->cipherTool().text(), QByteArray("AB"));
    cipherWith("1234567890123456");
    QCOMPARE(m_dialogs->prompts, QStringList{"Enter 1 to 32 Digit Number "});
    QCOMPARE(textBox()->bytes(), "BD1234567./01234" + QByteArray("/01234567./01234").repeated(3));
    QCOMPARE(bitShown(), QStringLiteral("128"));
    QCOMPARE(control<QLabel>("lblBit")->accessibleName(), QStringLiteral("128"));

    m_dialogs->promptAnswers = {QStringLiteral("1234567890123456")};
    click("cmdDecipher");
    QCOMPARE(m_dialogs->prompts.last(), QStringLiteral("Enter Correct 1 to 32 Digit Number used to cipher message "));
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
    QCOMPARE(bitShown(), QStringLiteral("32"));
    QVERIFY(textBox()->bytes().startsWith("BD0//00/"));

    clickDoubleKey();
    QVERIFY(!m_window->cipherTool().doubleKey());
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
    if (check->isChecked() != checked)
        actions->doAction(action);
    // A press action clicks the box with a short animation.
    QTRY_COMPARE(check->isChecked(), checked);
}

}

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
    QVERIFY(textBox()->bytes().startsWith("BD/0/0/0"));
}

void frmTarvikTest::refusedKeyLeavesWindowAlone()
{
    cipherWith("000");
    QCOMPARE(bitShown(), QStringLiteral("24"));
    typeText("zz");

    m_dialogs->promptAnswers = {QStringLiteral("abc")}; // then cancelled
    click("cmdCipher");
    QCOMPARE(m_dialogs->prompts.size(), 3);
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("zz"));
    QCOMPARE(bitShown(), QStringLiteral("24"));
    QVERIFY(!m_window->statusBar()->currentMessage().isEmpty());

    m_window->statusBar()->clearMessage();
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

void frmTarvikTest::saveWritesRecord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("oldFile");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty text, bit strength 0") << QString() << QString() << QByteArray() << QByteArray::fromHex("00000000");
    QTest::newRow("AB at 128") << "AB" << QString(16, u'0') << QByteArray() << QByteArray::fromHex("020041428000");
    QTest::newRow("over a longer file: no old tail") << "AB" << QString(16, u'0') << QByteArray(500, 'x')
                                                     << QByteArray::fromHex("020041428000");
}

void frmTarvikTest::saveWritesRecord()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QByteArray, oldFile);
    QFETCH(QByteArray, bytes);
    if (!key.isEmpty())
        cipherWith(key);
    if (!text.isEmpty())
        typeText(text);
    if (!oldFile.isEmpty())
        m_folder->write("Tarvik.txt", oldFile);

    m_dialogs->fileAnswers = {m_folder->path("Tarvik.txt")};
    click("cmdSave");
    QCOMPARE(m_dialogs->errors, QStringList());
    QCOMPARE(m_folder->read("Tarvik.txt"), bytes);
    const FileDialogSetup& setup = m_dialogs->saveSetups.value(0);
    QCOMPARE(setup.title, QStringLiteral("File Save"));
    QCOMPARE(setup.filter, QStringLiteral("*.*"));
    QCOMPARE(setup.initialName, QStringLiteral("Tarvik"));
    QCOMPARE(setup.defaultExtension, QStringLiteral("txt"));
}

void frmTarvikTest::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bits");
    QTest::newRow("cipher tool file AB at 128") << QByteArray::fromHex("020041428000") << "AB" << "128";
    QTest::newRow("workbench file: length of its bit selection")
        << Records::encode(WorkbenchRecord{"xyz", "128 Bit Encryption", 3}) << "xyz" << "18";
    QTest::newRow("text file: bit strength 0") << Records::encode(TextRecord{"hello"}) << "hello" << "0";
    QTest::newRow("negative bit strength shown with its sign") << QByteArray::fromHex("0100419cff") << "A" << "-100";
}

void frmTarvikTest::load()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QString, bits);
    auto* check = control<QCheckBox>("ckDouble");
    clickDoubleKey();

    m_dialogs->fileAnswers = {m_folder->write("in.txt", file)};
    click("cmdLoad");
    QCOMPARE(m_dialogs->errors, QStringList());
    QCOMPARE(textBox()->toPlainText(), text);
    QCOMPARE(m_window->cipherTool().text(), text.toLatin1());
    QCOMPARE(bitShown(), bits);
    QVERIFY(check->isChecked());
    QVERIFY(m_window->cipherTool().doubleKey());

    const FileDialogSetup& setup = m_dialogs->openSetups.value(0);
    QCOMPARE(setup.title, QStringLiteral("File Open"));
    QCOMPARE(setup.filter, QStringLiteral("Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*"));
    QCOMPARE(setup.initialName, QStringLiteral("*.txt"));
    QCOMPARE(setup.defaultExtension, QStringLiteral("*.txt"));
}

void frmTarvikTest::fileFailuresAreShownAndChangeNothing()
{
    cipherWith("00");
    typeText("kept");
    const QString missing = m_folder->path("none.txt");
    m_dialogs->fileAnswers = {missing};
    click("cmdLoad");
    QCOMPARE(m_dialogs->errors.size(), 1);
    QVERIFY(m_dialogs->errors[0].contains(missing));
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(bitShown(), QStringLiteral("16"));
    QVERIFY(!QFile::exists(missing));

    const QString noFolder = m_folder->path("gone/out.txt");
    m_dialogs->fileAnswers = {noFolder};
    click("cmdSave");
    QCOMPARE(m_dialogs->errors.size(), 2);
    QVERIFY(m_dialogs->errors[1].contains(noFolder));

    // A text longer than a file can hold is not saved at all.
    const QByteArray old = Records::encode(KeyedTextRecord{"old", 8});
    const QString existing = m_folder->write("old.txt", old);
    textBox()->insertPlainText(QString(65536, u'a'));
    QCOMPARE(m_window->cipherTool().text().size(), 65536 + 4);
    m_dialogs->fileAnswers = {existing};
    click("cmdSave");
    QCOMPARE(m_dialogs->errors.size(), 3);
    QVERIFY(m_dialogs->errors[2].contains(existing));
    QCOMPARE(m_folder->read("old.txt"), old);
    QCOMPARE(QDir(m_folder->path(QString())).entryList(QDir::Files), QStringList{"old.txt"});
}

void frmTarvikTest::cancelledDialogsTouchNoFile()
{
    typeText("abc");
    click("cmdSave");
    click("cmdLoad");
    QCOMPARE(m_dialogs->saveSetups.size(), 1);
    QCOMPARE(m_dialogs->openSetups.size(), 1);
    QCOMPARE(m_dialogs->errors, QStringList());
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("abc"));
    QCOMPARE(bitShown(), QStringLiteral("0"));
    QCOMPARE(QDir(m_folder->path(QString())).entryList(QDir::Files), QStringList());
}

void frmTarvikTest::printGoesToPrinterOrSaysWhyNot()
{
    typeText("hello");
    m_printer->unavailable = QStringLiteral("No printer is installed, so nothing can be printed.");
    click("cmdPrint");
    QCOMPARE(m_dialogs->errors, QStringList{m_printer->unavailable});
    QCOMPARE(m_printer->documentsEnded, 0);
    QCOMPARE(m_printer->pages, (QList<QList<QByteArray>>{{}}));
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("hello"));

    m_printer->unavailable.clear();
    click("cmdPrint");
    QCOMPARE(m_printer->documentsEnded, 1);
    QCOMPARE(m_printer->pages.size(), 1);
    QCOMPARE(m_printer->pages[0].value(0), QByteArray("  Page (1)   "));
    QCOMPARE(m_printer->pages[0].value(5), QByteArray("hello"));
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("hello"));
}

QTEST_MAIN(frmTarvikTest)
#include "tst_frmTarvik.moc"
