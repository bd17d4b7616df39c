// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileDialogSetup.h"
#include "QtDialogs.h"
#include "TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

// The desktop's own dialogs, answered as a user would: the name typed into
// the file dialogs, the filters they list, and the window a message belongs to.
class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void typedNameFindsTheFileMeant_data();
    void typedNameFindsTheFileMeant();
    void filtersReadAsTheirDescriptions();
    void dialogAfterDialogBelongsToTheMainWindow();

private:
    // Runs `answer` on the next modal dialog once it is shown.
    static void answerNextDialog(const std::function<void(QDialog*)>& answer);
};

namespace {

const FileDialogSetup kCipherFiles{QStringLiteral("File Open"),
                                   QStringLiteral("Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*"),
                                   QStringLiteral("*.txt"), QStringLiteral("*.txt")};

}

void QtDialogsTest::answerNextDialog(const std::function<void(QDialog*)>& answer)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        answer(dialog);
    });
    poll->start(10);
}

void QtDialogsTest::typedNameFindsTheFileMeant_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    const QStringList files = {"plain", "message.txt"};
    QTest::newRow("open: a file without a dot") << true << files << "plain" << "plain";
    QTest::newRow("open: the name with its extension") << true << files << "message" << "message.txt";
    QTest::newRow("save: a new name gets the extension") << false << files << "fresh" << "fresh.txt";
    QTest::newRow("save: an existing name without a dot gets it too") << false << files << "plain" << "plain.txt";
}

void QtDialogsTest::typedNameFindsTheFileMeant()
{
    QFETCH(bool, open);
    QFETCH(QStringList, files);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    TempFolder folder;
    for (const QString& file : files)
        folder.write(file, "x");
    answerNextDialog([&](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(folder.path(typed));
        // Closes the box that says a file was not found, should one come.
        QTimer notFound;
        QObject::connect(&notFound, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->reject();
        });
        notFound.start(10);
        dialog->accept();
        if (dialog->isVisible())
            dialog->reject();
    });

    QtDialogs dialogs;
    const auto answer = open ? dialogs.openFile(kCipherFiles) : dialogs.saveFile(kCipherFiles);

    QCOMPARE(answer, std::optional<QString>(folder.path(chosen)));
}

void QtDialogsTest::filtersReadAsTheirDescriptions()
{
    QStringList listed;
    answerNextDialog([&](QDialog* dialog) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        for (int i = 0; i < types->count(); ++i)
            listed << types->itemText(i);
        dialog->reject();
    });

    QtDialogs().openFile(kCipherFiles);

    QCOMPARE(listed, (QStringList{"Cipher Files(*.txt)", "All Files(*.*)"}));
}

// No window is active between one dialog closing and the next opening; the
// next still belongs to the program's window and carries its title.
void QtDialogsTest::dialogAfterDialogBelongsToTheMainWindow()
{
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tool  V5.0"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(nullptr);

    QWidget* parent = nullptr;
    QString title;
    answerNextDialog([&](QDialog* box) {
        parent = box->parentWidget();
        title = box->windowTitle();
        box->reject();
    });
    QtDialogs().showError(QStringLiteral("Something failed."));

    QCOMPARE(parent, &window);
    QCOMPARE(title, QStringLiteral("Tool  V5.0"));
}

QTEST_MAIN(QtDialogsTest)
#include "tst_QtDialogs.moc"
