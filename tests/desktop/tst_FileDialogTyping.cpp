// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileDialogSetup.h"
#include "QtDialogs.h"
#include "TempFolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(FileDialogSetup)

// A name typed into the open dialog, key by key, with the focus where the
// dialog puts it, on a case-sensitive file system: Open is enabled for a
// file the name means, and Return opens it.
class FileDialogTypingTest : public QObject {
    Q_OBJECT

private slots:
    void typedNameOpensTheFileMeant_data();
    void typedNameOpensTheFileMeant();
};

namespace {

// The workbench's and the cipher tool's Load.
const FileDialogSetup kWorkbenchOpen{
    QStringLiteral("File Open"), QStringLiteral("Text Files(*.txt)|*.txt|Richtext Files(*.rtf)|*.rtf|All Files(*.*)|*.*"),
    QStringLiteral("*.Txt"), QStringLiteral("*.Txt")};
const FileDialogSetup kCipherToolOpen{QStringLiteral("File Open"),
                                      QStringLiteral("Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*"),
                                      QStringLiteral("*.txt"), QStringLiteral("*.txt")};

// Runs `answer` on the open dialog once it is shown, and closes whatever it
// leaves open, so that a failed check cannot leave the test waiting.
void answerDialog(const std::function<void(QFileDialog*)>& answer)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start(10);
}

}

void FileDialogTypingTest::typedNameOpensTheFileMeant_data()
{
    QTest::addColumn<FileDialogSetup>("setup");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fullPath");
    QTest::addColumn<QString>("opened");
    QTest::newRow("extension that differs in case") << kWorkbenchOpen << QStringList{"p300.txt"} << "p300" << false
                                                    << "p300.txt";
    QTest::newRow("extension in every case: the default one") << kWorkbenchOpen << QStringList{"p300.TXT", "p300.Txt"}
                                                              << "p300" << false << "p300.Txt";
    QTest::newRow("name without a dot that exists") << kWorkbenchOpen << QStringList{"p300", "p300.txt"} << "p300"
                                                    << false << "p300";
    QTest::newRow("workbench file outside the filter") << kWorkbenchOpen << QStringList{"Vexlore.rtf"}
                                                       << "Vexlore.rtf" << false << "Vexlore.rtf";
    QTest::newRow("full path outside the filter") << kWorkbenchOpen << QStringList{"Vexlore.rtf"} << "Vexlore.rtf"
                                                  << true << "Vexlore.rtf";
    QTest::newRow("cipher tool, other extension") << kCipherToolOpen << QStringList{"keep.rec"} << "keep.rec" << false
                                                  << "keep.rec";
}

void FileDialogTypingTest::typedNameOpensTheFileMeant()
{
    QFETCH(FileDialogSetup, setup);
    QFETCH(QStringList, files);
    QFETCH(QString, typed);
    QFETCH(bool, fullPath);
    QFETCH(QString, opened);
    TempFolder folder;
    for (const QString& file : files)
        folder.write(file, "x");
    bool typedAll = false;
    answerDialog([&](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The user has gone to the folder where a bare name is looked for; a
        // full path is typed from elsewhere.
        dialog->setDirectory(fullPath ? QDir::rootPath() : folder.path(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(name->hasFocus(), 20000);
        name->clear();
        QTest::keyClicks(QApplication::focusWidget(), fullPath ? folder.path(typed) : typed);
        QPushButton* open = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        QTRY_VERIFY(open->isEnabled());
        typedAll = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const auto answer = QtDialogs().openFile(setup);

    QVERIFY(typedAll);
    QCOMPARE(answer, std::optional<QString>(folder.path(opened)));
}

QTEST_MAIN(FileDialogTypingTest)
#include "tst_FileDialogTyping.moc"
