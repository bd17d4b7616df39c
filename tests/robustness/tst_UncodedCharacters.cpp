#include "ByteText.h"
#include "ByteTextEdit.h"
#include "ProgramWindows.h"
#include "Records.h"
#include "TempFolder.h"

#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <memory>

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
    QTest::addColumn<int>("program");
    for (int p = 0; p < programWindows().size(); ++p)
        QTest::newRow(programWindows()[p].name) << p;
}

void UncodedCharactersTest::editWithUncodedCharacterKeepsTheText()
{
    QFETCH(int, program);
    const QByteArray message("first line\r\nsecond");
    TempFolder folder;
    folder.write("loaded.txt", Records::encode(WorkbenchRecord{message, "", 0}));

    ScriptedDialogs dialogs;
    std::unique_ptr<QMainWindow> window(programWindows()[program].open(dialogs));
    window->show();
    auto* text = window->findChild<ByteTextEdit*>(programWindows()[program].textBox);
    QVERIFY(text);
    dialogs.fileAnswers << folder.path("loaded.txt") << folder.path("saved.txt");
    QTest::mouseClick(window->findChild<QPushButton*>("cmdLoad"), Qt::LeftButton);
    QCOMPARE(text->bytes(), message);

    QTextCursor cursor(text->document());
    cursor.setPosition(5);
    cursor.insertText(QStringLiteral("\u200F"));

    QCOMPARE(text->bytes(), message);
    QCOMPARE(text->toPlainText(), ByteText::toDisplay(message, ByteText::Box::MultiLine));
    QVERIFY2(window->statusBar()->currentMessage().contains(QStringLiteral("without a code")),
             qPrintable(window->statusBar()->currentMessage()));
    QTest::mouseClick(window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(Records::decodeTextRecord(folder.read("saved.txt")).message, message);
}

QTEST_MAIN(UncodedCharactersTest)
#include "tst_UncodedCharacters.moc"
