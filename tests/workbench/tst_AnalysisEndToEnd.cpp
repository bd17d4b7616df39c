// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnalysisMenuEntry.h"
#include "ByteText.h"
#include "CipherPadding.h"
#include "CipherTool.h"
#include "Records.h"
#include "RecordingPrinter.h"
#include "SavedPuzzle.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "frmPeriodChart.h"
#include "frmVexlore.h"
#include "WindowHarness.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// A puzzle is broken with the Analysis menu alone: Find Key Period, the top
// period, Suggest Shifts, and Apply gives back the plain text.
class AnalysisEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void puzzleIsBrokenThroughTheMenu_data();
    void puzzleIsBrokenThroughTheMenu();
    void paddedMessageIsBroken_data();
    void paddedMessageIsBroken();
};

namespace {

// The lines end in "\r\n" on purpose: the last check of the puzzle test compares bytes, so a lost
// carriage return anywhere between saving and Apply would fail it.
QByteArray plainText()
{
    return "The lighthouse keeper wrote to his sister every week, even in the winter months\r\n"
           "when the boat could not reach the island. He told her about the storms, the birds\r\n"
           "that rested on the gallery, and the ships that passed too close to the rocks. She\r\n"
           "kept every letter in a wooden box under her bed, and years later, when the light\r\n"
           "was finally switched off for good, she gave the whole box to the town museum.\r\n";
}

// Ends the whole run by qFatal when the button is missing, so callers may click the result without
// a null check.
QPushButton* button(QWidget& parent, const QString& name)
{
    auto* found = parent.findChild<QPushButton*>(name);
    if (!found)
        qFatal("no button %s", qPrintable(name));
    return found;
}

}

void AnalysisEndToEndTest::puzzleIsBrokenThroughTheMenu_data()
{
    QTest::addColumn<QList<int>>("numbers");
    // The numbers of a row have 17, 21 or 20 digits in all, yet the test expects key period 16 for
    // each row.
    QTest::newRow("4 4 5 1 3 digits") << QList<int>{1234, 5278, 12221, 7, 365};
    QTest::newRow("numbers with zeros") << QList<int>{10203, 4005, 6070, 8090, 1000};
    QTest::newRow("large numbers") << QList<int>{9876, 9999, 8765, 7654, 6543};
}

void AnalysisEndToEndTest::puzzleIsBrokenThroughTheMenu()
{
    QFETCH(QList<int>, numbers);
    const QByteArray plain = plainText();
    WindowHarness harness(QStringLiteral("vexlab"));
    const TempFolder& folder = harness.seams.folder;
    const QByteArray ciphertext = savePuzzle(plain, numbers, folder.path("Puzzle.txt"));
    QVERIFY(!ciphertext.isEmpty());

    ScriptedDialogs& dialogs = harness.seams.dialogs;
    frmVexlore& window = harness.windowAs<frmVexlore>();
    // The answer to the file dialog has to be queued before the click on Load, which asks for it.
    dialogs.fileAnswers << folder.path("Puzzle.txt");
    QTest::mouseClick(button(window, QStringLiteral("cmdLoad")), Qt::LeftButton);
    auto* message = window.findChild<QPlainTextEdit*>(QStringLiteral("rtfMessage"));
    QCOMPARE(message->toPlainText(), ByteText::toDisplay(ciphertext, ByteText::Box::MultiLine));

    QVERIFY(AnalysisMenuEntry::run(window, QStringLiteral("Find Key Period...")));
    auto* chart = window.findChild<frmPeriodChart*>();
    QVERIFY(chart && chart->isVisible());
    // The best period is selected as soon as the chart opens, so the test clicks the button
    // without picking a row first.
    QCOMPARE(chart->selectedPeriod(), 16);
    QTest::mouseClick(button(*chart, QStringLiteral("cmdUsePeriod")), Qt::LeftButton);
    QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("cboBits"))->currentText(),
             QStringLiteral("128 Bit Encryption"));
    window.tickTimer();

    QVERIFY(AnalysisMenuEntry::run(window, QStringLiteral("Suggest Shifts")));
    // Suggest Shifts moves counters and slots only; the message box has to keep the ciphertext
    // until Apply.
    QCOMPARE(message->toPlainText(), ByteText::toDisplay(ciphertext, ByteText::Box::MultiLine));
    QTest::mouseClick(button(window, QStringLiteral("cmdApply")), Qt::LeftButton);
    QCOMPARE(message->toPlainText(), ByteText::toDisplay(plain, ByteText::Box::MultiLine));
    // The box holds the text in its display form, so the bytes are compared in the model as well.
    QCOMPARE(window.workbench().message(), plain);
}

void AnalysisEndToEndTest::paddedMessageIsBroken_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    const QByteArray meeting = "Meet me at the old bridge at noon.";
    const QByteArray letter = "Dear Anna, the boat leaves at six.";
    QTest::newRow("34 characters, 4 digits") << meeting << QByteArray("2718");
    QTest::newRow("34 characters, 8 digits") << letter << QByteArray("31415926");
    // A 16-digit key over 64 characters gives each key position four of them. Here 44 of the 64
    // are dots; the 20 characters alone would give positions 1 to 4 two characters and the others
    // just one.
    QTest::newRow("20 characters, 16 digits") << meeting.left(20) << QByteArray("3141592653589793");
    QTest::newRow("40 characters, 16 digits") << QByteArray("Bring the map and two lamps to the mill.")
                                             << QByteArray("2718281828459045");
}

// The cipher tool pads a text shorter than 64 characters with dots before it
// enciphers it: the dots fix the key where the English alone is too short to.
void AnalysisEndToEndTest::paddedMessageIsBroken()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    CipherTool tool;
    tool.editText(plain);
    QCOMPARE(tool.cipher(key), QString());
    QCOMPARE(tool.text().size(), CipherPadding::length);
    // The expected text has to be padded separately, because the tool's own text is the ciphertext
    // by now. Deciphering gives the dots back too, not the shorter text that was typed.
    const QByteArray padded = CipherPadding::padded(plain);

    WindowHarness harness(QStringLiteral("vexlab"));
    frmVexlore& window = harness.windowAs<frmVexlore>();
    const QString file = harness.seams.folder.write("padded.txt", Records::encode(TextRecord{tool.text()}));
    harness.seams.dialogs.fileAnswers << file;
    QTest::mouseClick(button(window, QStringLiteral("cmdLoad")), Qt::LeftButton);
    // Entry n of the bit list stands at index n - 1: a key of 4 digits picks index 3, "32 Bit
    // Encryption".
    window.findChild<QComboBox*>(QStringLiteral("cboBits"))->setCurrentIndex(int(key.size()) - 1);
    // The tick turns the picked entry into the key period that Suggest Shifts works with.
    window.tickTimer();

    QVERIFY(AnalysisMenuEntry::run(window, QStringLiteral("Suggest Shifts")));
    QTest::mouseClick(button(window, QStringLiteral("cmdApply")), Qt::LeftButton);
    QCOMPARE(window.workbench().message(), padded);
}

// QTEST_MAIN makes a QApplication, which the windows here need; the model's tests in
// tst_Analysis.cpp do without one.
QTEST_MAIN(AnalysisEndToEndTest)
#include "tst_AnalysisEndToEnd.moc"
