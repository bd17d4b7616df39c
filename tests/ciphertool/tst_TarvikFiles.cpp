// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingPrinter.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TarvikWindowTest.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TarvikFilesTest : public TarvikWindowTest {
    Q_OBJECT

private slots:
    void saveWritesRecord_data();
    void saveWritesRecord();
    void load_data();
    void load();
    void fileFailuresAreShownAndChangeNothing();
    void cancelledDialogsTouchNoFile();
    void printGoesToPrinterOrSaysWhyNot();
};

void TarvikFilesTest::saveWritesRecord_data()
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

void TarvikFilesTest::saveWritesRecord()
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
    QCOMPARE(m_dialogs->saveSetups.value(0), (FileDialogSetup{"File Save", "*.*", "Tarvik", "txt"}));
}

void TarvikFilesTest::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bits");
    QTest::newRow("cipher tool file AB at 128") << QByteArray::fromHex("020041428000") << "AB" << "128";
    QTest::newRow("workbench file: length of its bit selection")
        << Records::encode(WorkbenchRecord{"xyz", "128 Bit Encryption", 3}) << "xyz" << "18";
    QTest::newRow("text file: bit strength 0") << Records::encode(TextRecord{"hello"}) << "hello" << "0";
    QTest::newRow("negative bit strength shown with its sign") << QByteArray::fromHex("0100419cff") << "A" << "-100";
    QTest::newRow("largest bit strength") << QByteArray::fromHex("010041ff7f") << "A" << "32767";
    QTest::newRow("smallest bit strength") << QByteArray::fromHex("0100410080") << "A" << "-32768";
}

void TarvikFilesTest::load()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QString, bits);
    auto* check = control<QCheckBox>("ckDouble");
    clickDoubleKey();
    QWidget* column = control<QLabel>("lblEnc")->parentWidget();
    const int usualWidth = column->width();

    m_dialogs->fileAnswers = {m_folder->write("in.txt", file)};
    click("cmdLoad");
    QCOMPARE(m_dialogs->errors, QStringList());
    QCOMPARE(textBox()->toPlainText(), text);
    QCOMPARE(m_window->cipherTool().text(), text.toLatin1());
    QCOMPARE(bitShown(), bits);
    // The strength and its caption are shown whole, side by side.
    auto* bit = control<QLabel>("lblBit");
    auto* caption = control<QLabel>("lblEnc");
    QTRY_VERIFY2(bit->width() >= bit->sizeHint().width() && caption->width() >= caption->sizeHint().width()
                     && bit->geometry().right() < caption->geometry().left(),
                 qPrintable(QStringLiteral("strength %1 wide of %2, caption %3 wide of %4")
                                .arg(bit->width()).arg(bit->sizeHint().width())
                                .arg(caption->width()).arg(caption->sizeHint().width())));
    // Up to three digits, as keys give, the column keeps its width.
    if (bits.size() <= 3)
        QCOMPARE(column->width(), usualWidth);
    QVERIFY(check->isChecked());
    QVERIFY(m_window->cipherTool().doubleKey());

    QCOMPARE(m_dialogs->openSetups.value(0),
             (FileDialogSetup{"File Open", "Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*", "*.txt", "*.txt"}));
}

void TarvikFilesTest::fileFailuresAreShownAndChangeNothing()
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

void TarvikFilesTest::cancelledDialogsTouchNoFile()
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

void TarvikFilesTest::printGoesToPrinterOrSaysWhyNot()
{
    typeText("hello");
    m_printer->unavailable = QStringLiteral("No printer is installed, so nothing can be printed.");
    click("cmdPrint");
    QCOMPARE(m_dialogs->questions.size(), 1);
    QVERIFY(m_dialogs->questions[0].startsWith(m_printer->unavailable));
    QVERIFY(m_dialogs->errors.isEmpty());
    QVERIFY(m_dialogs->saveSetups.isEmpty());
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

QTEST_MAIN(TarvikFilesTest)
#include "tst_TarvikFiles.moc"
