// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteText.h"
#include "ByteTextEdit.h"
#include "Records.h"
#include "WindowHarness.h"

#include <QStatusBar>
#include <QTest>
#include <QTextCursor>

// A character without a code put straight into a program's text box, as
// Qt's "Insert Unicode control character" entry does: the text the program
// holds and saves stays as it was, and the status bar says why.
class UncodedCharactersTest : public QObject {
    Q_OBJECT

private slots:
    void editWithUncodedCharacterKeepsTheText_data();
    void editWithUncodedCharacterKeepsTheText();
};

void UncodedCharactersTest::editWithUncodedCharacterKeepsTheText_data()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : WindowHarness::programs())
        QTest::newRow(qPrintable(program)) << program;
}

void UncodedCharactersTest::editWithUncodedCharacterKeepsTheText()
{
    QFETCH(QString, program);
    const QByteArray message("first line\r\nsecond");
    WindowHarness harness(program);
    const TempFolder& folder = harness.seams.folder;
    ScriptedDialogs& dialogs = harness.seams.dialogs;
    folder.write("loaded.txt", Records::encode(WorkbenchRecord{message, "", 0}));

    ByteTextEdit* const text = harness.control<ByteTextEdit>(harness.textBoxName());
    dialogs.fileAnswers << folder.path("loaded.txt") << folder.path("saved.txt");
    harness.click("cmdLoad");
    QCOMPARE(text->bytes(), message);

    QTextCursor cursor(text->document());
    cursor.setPosition(5);
    cursor.insertText(QStringLiteral("\u200F"));

    QCOMPARE(text->bytes(), message);
    QCOMPARE(text->toPlainText(), ByteText::toDisplay(message, ByteText::Box::MultiLine));
    QVERIFY2(harness.window().statusBar()->currentMessage().contains(QStringLiteral("without a code")),
             qPrintable(harness.window().statusBar()->currentMessage()));
    harness.click("cmdSave");
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(Records::decodeTextRecord(folder.read("saved.txt")).message, message);
}

QTEST_MAIN(UncodedCharactersTest)
#include "tst_UncodedCharacters.moc"
