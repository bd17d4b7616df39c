// SPDX-FileCopyrightText: The Vexlore developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteTextEdit.h"
#include "EveryCode.h"
#include "PlainText.h"
#include "QueuedCommands.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "WindowHarness.h"
#include "TempFolder.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <memory>

// Import Text and Export Text in the File menu of each of the five programs,
// reached from the keyboard, and the note a Load gives a plain text file.
class TextFileMenuTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void exportThenImportKeepsEveryCode_data();
    void exportThenImportKeepsEveryCode();
    void importRefusesCharacterWithoutCode_data();
    void importRefusesCharacterWithoutCode();
    void altFOpensFileMenuFirst_data();
    void altFOpensFileMenuFirst();
    void fileOfTheOtherKindIsNoted_data();
    void fileOfTheOtherKindIsNoted();

private:
    [[nodiscard]] bool open(const QString& program);
    ByteTextEdit* textBox() const { return m_window->findChild<ByteTextEdit*>(); }
    void press(const QKeySequence& key);

    std::unique_ptr<WindowHarness> m_harness;
    QMainWindow* m_window = nullptr;
    ScriptedDialogs* m_dialogs = nullptr;
};

namespace {

void addProgramRows()
{
    QTest::addColumn<QString>("program");
    for (const char* program : {"vexlab", "Tarvik", "puzzle", "Lensor", "Mendrel"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

}

void TextFileMenuTest::cleanup()
{
    m_harness.reset();
}

bool TextFileMenuTest::open(const QString& program)
{
    m_harness = std::make_unique<WindowHarness>(program);
    m_window = &m_harness->window();
    m_dialogs = &m_harness->seams.dialogs;
    m_window->resize(1600, 900);
    return m_harness->activate();
}

// Typed while the text box has the focus, as a user would.
void TextFileMenuTest::press(const QKeySequence& key)
{
    ByteTextEdit* box = textBox();
    box->setFocus();
    QTest::keyClick(box, Qt::Key(key[0].key()), key[0].keyboardModifiers());
    runQueuedCommands();
}

void TextFileMenuTest::exportThenImportKeepsEveryCode_data()
{
    addProgramRows();
}

void TextFileMenuTest::exportThenImportKeepsEveryCode()
{
    QFETCH(QString, program);
    QVERIFY(open(program));
    const QByteArray codes = everyCode() + "\r\n" + everyCode();
    TempFolder folder;
    const QString imported = folder.write("in.txt", PlainText::toFileBytes(codes));
    m_dialogs->fileAnswers = {imported, folder.path("out.txt"), folder.path("again.txt")};

    press(QKeySequence(Qt::CTRL | Qt::Key_I));
    QCOMPARE(m_dialogs->errors, QStringList());
    QCOMPARE(m_dialogs->openSetups.value(0).title, QStringLiteral("Import Text"));
    QCOMPARE(textBox()->bytes(), codes);

    press(QKeySequence(Qt::CTRL | Qt::Key_E));
    QCOMPARE(m_dialogs->saveSetups.value(0).title, QStringLiteral("Export Text"));
    QCOMPARE(folder.read("out.txt"), folder.read("in.txt"));

    // The program's own text goes out, not only what came in.
    textBox()->setBytes("typed");
    emit textBox()->bytesEdited();
    press(QKeySequence(Qt::CTRL | Qt::Key_E));
    QCOMPARE(folder.read("again.txt"), QByteArray("typed"));
}

void TextFileMenuTest::importRefusesCharacterWithoutCode_data()
{
    addProgramRows();
}

void TextFileMenuTest::importRefusesCharacterWithoutCode()
{
    QFETCH(QString, program);
    QVERIFY(open(program));
    TempFolder folder;
    const QString good = folder.write("good.txt", "kept\n");
    const QString bad = folder.write("bad.txt", "first line\nsec\xE2\x98\x83nd");
    m_dialogs->fileAnswers = {good, bad};
    press(QKeySequence(Qt::CTRL | Qt::Key_I));
    QCOMPARE(textBox()->bytes(), QByteArray("kept\r\n"));

    press(QKeySequence(Qt::CTRL | Qt::Key_I));
    QCOMPARE(m_dialogs->errors.size(), 1);
    const QString error = m_dialogs->errors.first();
    QVERIFY2(error.contains(QStringLiteral("\"\u2603\" (U+2603) on line 2, column 4")), qPrintable(error));
    QVERIFY2(error.contains(bad), qPrintable(error));
    QCOMPARE(textBox()->bytes(), QByteArray("kept\r\n"));
}

void TextFileMenuTest::altFOpensFileMenuFirst_data()
{
    addProgramRows();
}

void TextFileMenuTest::altFOpensFileMenuFirst()
{
    QFETCH(QString, program);
    QVERIFY(open(program));
    auto* menu = m_window->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu);
    QCOMPARE(m_window->menuBar()->actions().first(), menu->menuAction());

    // No shortcut of the menu takes a key that a button already has.
    QList<QKeySequence> buttonKeys;
    for (const QPushButton* button : m_window->findChildren<QPushButton*>())
        if (!button->shortcut().isEmpty())
            buttonKeys << button->shortcut();
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        QVERIFY(!action->shortcut().isEmpty());
        QVERIFY2(!buttonKeys.contains(action->shortcut()), qPrintable(action->shortcut().toString()));
    }

    press(QKeySequence(Qt::ALT | Qt::Key_F));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), menu, WindowHarness::desktopWaitMs);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), WindowHarness::desktopWaitMs);
}

// Load of a plain text file and Import Text of a record file each read the
// file by their own rule, and the status bar says what the file looks like.
void TextFileMenuTest::fileOfTheOtherKindIsNoted_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("importing");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("noted");
    const QByteArray plain("Hello world\r\n");
    // Its first two letters read as a length of 25,928, which the file holds.
    const QByteArray letter = QByteArray("Hello world, a letter that goes on.\r\n").repeated(1100);
    const QByteArray record = Records::encode(WorkbenchRecord{"Hello world", "8 Bit Encryption", 0});
    for (const char* name : {"vexlab", "Tarvik", "puzzle", "Lensor", "Mendrel"}) {
        const QString program = QString::fromLatin1(name);
        QTest::addRow("%s, Load, plain text", name) << program << false << plain << true;
        QTest::addRow("%s, Load, plain text over 8 KB", name) << program << false << letter << true;
        QTest::addRow("%s, Load, record", name) << program << false << record << false;
        QTest::addRow("%s, Import Text, plain text", name) << program << true << plain << false;
        QTest::addRow("%s, Import Text, record", name) << program << true << record << true;
    }
}

void TextFileMenuTest::fileOfTheOtherKindIsNoted()
{
    QFETCH(QString, program);
    QFETCH(bool, importing);
    QFETCH(QByteArray, file);
    QFETCH(bool, noted);
    QVERIFY(open(program));
    TempFolder folder;
    m_dialogs->fileAnswers = {folder.write("file.txt", file)};
    // The menu entry runs its command from the event loop.
    if (importing)
        m_window->findChild<QAction*>(QStringLiteral("mnuImportText"))->trigger();
    else
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("cmdLoad")), Qt::LeftButton);

    // The text shown is still what the command's own rule gives: Import Text
    // takes the length field as characters.
    QTRY_COMPARE(textBox()->bytes(),
                 importing ? PlainText::fromFileBytes(file).text : Records::decodeTextRecord(file).message);
    const QString note = m_window->statusBar()->currentMessage();
    QCOMPARE(note.contains(importing ? QStringLiteral("use Load") : QStringLiteral("Import Text")), noted);
    QCOMPARE(note.isEmpty(), !noted);
}

QTEST_MAIN(TextFileMenuTest)
#include "tst_TextFileMenu.moc"
