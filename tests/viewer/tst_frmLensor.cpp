// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ByteTextEdit.h"
#include "CodeHistogram.h"
#include "CodeLabelNames.h"
#include "LoweredText.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "frmLensor.h"
#include "WindowFixture.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <QValueAxis>

// Drives the whole window by clicks and keys and reads back what a user would see: the text box,
// the labels, the status note and the chart. Each test makes its own Fixture, so no window or file
// is carried over to the next. File dialogs and messages are scripted: a test sets
// dialogs.fileAnswers before the click that asks for a file, and afterwards looks at the messages,
// errors and dialog setups recorded there. Several tests start from fortyCharacters(), a text
// whose reduction value is 5, so that figures left over from an earlier step are easy to tell.
class LensorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithItsControls();
    void loadReduceSaveWithClicks();
    void typedBlanksShowTheMessageEachTime();
    void clearScreenKeepsLengthAndValue();
    void refusedReductionSaysWhy_data();
    void refusedReductionSaysWhy();
    void loadFailureOrCancelChangesNothing();
    void saveFailuresWriteNothing();
    void histogramUnderTheTextFollowsLoadReduceAndClear();
    void histogramFollowsUndoAndRedo();
};

namespace {

struct Fixture : WindowFixture<frmLensor> {
    Fixture() : WindowFixture(QStringLiteral("Lensor")) { }

    QString label(const QString& name) const { return control<QLabel>(name)->text(); }
    // Follows the order of codeLabelNames(), so entry 0 is the leftmost label and belongs to the
    // first character.
    QStringList codeLabels() const
    {
        QStringList texts;
        for (const QString& name : codeLabelNames())
            texts << label(name);
        return texts;
    }
    // Encodes the message as a record, the form that Load reads. The result can be used directly
    // as an answer to a file dialog.
    QString writeText(const QString& name, const QByteArray& message) const
    {
        return folder.write(name, Records::encode(TextRecord{message}));
    }
};

// Types text one character at a time, as a keyboard with every key would.
void typeText(QWidget* box, const QString& text)
{
    // The character travels as the text of the key event, so one without a key code of its own,
    // such as 0xFE, can be typed too.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The texts the 32 labels should show, as decimal codes. The text must have at least 32
// characters.
QStringList codeTexts(const QByteArray& text)
{
    QStringList texts;
    for (int i = 0; i < 32; ++i)
        texts << QString::number(uchar(text[i]));
    return texts;
}

// 40 characters, the first 32 with mean 103, the rest with a line break.
QByteArray fortyCharacters()
{
    QByteArray text;
    for (int i = 0; i < 16; ++i)
        text += "lb"; // 108 + 98: mean 103
    // These 8 stay out of the mean but are lowered with the rest. The smallest code is the 10 of
    // the line break, which becomes 5, so a reduction by 5 is not refused.
    return text + "xy\r\nz\xE9!~";
}

}

void LensorWindowTest::startsEmptyWithItsControls()
{
    Fixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Lensor V3.0"));
    const QList<std::pair<const char*, QString>> buttons{{"cmdLoad", "Load"},
                                                         {"cmdReducer", "Reduce Cipher"},
                                                         {"cmdSave", "Save"},
                                                         {"cmdClear", "Clear Screen"}};
    int previousTop = -1;
    // The list runs from top to bottom: each button must lie below the one before it. Starting
    // from -1 lets the first one sit at 0.
    for (const auto& [name, caption] : buttons) {
        auto* button = f.window.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QCOMPARE(button->text(), caption);
        QVERIFY2(button->y() > previousTop, name);
        previousTop = button->y();
    }
    QCOMPARE(f.codeLabels(), QStringList(32, QString()));
    int previousLeft = -1;
    for (const QString& name : codeLabelNames()) {
        auto* label = f.control<QLabel>(name);
        QVERIFY(label->x() > previousLeft);
        previousLeft = label->x();
    }
    QCOMPARE(f.label("lblLen"), QString());
    QCOMPARE(f.label("lblAdv"), QString());
    QCOMPARE(f.text()->bytes(), QByteArray());
}

void LensorWindowTest::loadReduceSaveWithClicks()
{
    Fixture f;
    const QByteArray text = fortyCharacters();
    // The answers are used up in order: Load takes the first and Save the second.
    f.dialogs.fileAnswers = {f.writeText("in.txt", text), f.folder.path("out.txt")};

    f.click("cmdLoad");
    QCOMPARE(f.dialogs.openSetups.size(), 1);
    QCOMPARE(f.dialogs.openSetups[0],
             (FileDialogSetup{"File Open", "Cipher Files(*.txt)|*.txt|All Files(*.*)|*.*", "*.txt", "*.txt"}));
    QCOMPARE(f.text()->bytes(), text);
    QCOMPARE(f.label("lblLen"), QStringLiteral("40"));
    // Load fills in the length alone. The code labels wait for Reduce Cipher.
    QCOMPARE(f.codeLabels(), QStringList(32, QString()));

    f.click("cmdReducer");
    QCOMPARE(f.label("lblAdv"), QStringLiteral("5"));
    // The labels show the codes from before the lowering, 108 and 98 in turn, while the text box
    // already holds the lowered text.
    QCOMPARE(f.codeLabels(), codeTexts(text));
    QCOMPARE(f.window.findChild<QLabel*>("lbl32")->accessibleName(), QString::number(uchar(text[31])));
    QCOMPARE(f.text()->bytes(), lowered(text, 5));
    QVERIFY(f.dialogs.messages.isEmpty());

    // The lowered pairs are 103 and 93 with mean 98, so the value is 0 and the text stays. The
    // labels move on to these lowered codes.
    f.click("cmdReducer");
    QCOMPARE(f.label("lblAdv"), QStringLiteral("0"));
    QCOMPARE(f.codeLabels(), codeTexts(lowered(text, 5)));
    QCOMPARE(f.text()->bytes(), lowered(text, 5));

    f.click("cmdSave");
    QCOMPARE(f.dialogs.saveSetups.size(), 1);
    QCOMPARE(f.dialogs.saveSetups[0], (FileDialogSetup{"File Save", "*.*", "LensorV3", "txt"}));
    // Save writes the text as it stands after the reductions, not as it was loaded.
    QCOMPARE(f.folder.read("out.txt"), Records::encode(TextRecord{lowered(text, 5)}));
    QVERIFY(f.dialogs.errors.isEmpty());
}

void LensorWindowTest::typedBlanksShowTheMessageEachTime()
{
    Fixture f;
    QTest::keyClicks(f.text(), QString(32, u' '));
    f.click("cmdReducer");
    // A second press on the unchanged text must show the message again, so two are expected.
    // Unlike a refusal, this result also fills the labels: 32 - 98 = -66.
    f.click("cmdReducer");
    QCOMPARE(f.dialogs.messages, QStringList(2, QStringLiteral("No Need to Alter!")));
    QCOMPARE(f.label("lblAdv"), QStringLiteral("-66"));
    QCOMPARE(f.codeLabels(), QStringList(32, QStringLiteral("32")));
    QCOMPARE(f.text()->bytes(), QByteArray(32, ' '));
}

void LensorWindowTest::clearScreenKeepsLengthAndValue()
{
    Fixture f;
    f.dialogs.fileAnswers = {f.writeText("in.txt", fortyCharacters())};
    f.click("cmdLoad");
    f.click("cmdReducer");

    f.click("cmdClear");
    QCOMPARE(f.codeLabels(), QStringList(32, QString()));
    QCOMPARE(f.text()->bytes(), QByteArray());
    QCOMPARE(f.label("lblLen"), QStringLiteral("40"));
    QCOMPARE(f.label("lblAdv"), QStringLiteral("5"));
    // The reducer's text must be emptied along with the box, or the next Reduce Cipher would work
    // on a text no longer shown.
    QCOMPARE(f.window.reducer().text(), QByteArray());

    // Typing after Clear Screen is what the next Reduce Cipher works on.
    QTest::keyClicks(f.text(), QString(32, u'b'));
    f.click("cmdReducer");
    // "b" is 98, so the mean is 98 exactly and the value 0 replaces the 5 that Clear Screen had
    // kept.
    QCOMPARE(f.label("lblAdv"), QStringLiteral("0"));
    QCOMPARE(f.codeLabels(), QStringList(32, QStringLiteral("98")));
}

void LensorWindowTest::refusedReductionSaysWhy_data()
{
    QTest::addColumn<QString>("typed");
    // The reason is a part of the note, looked for with contains(), so the rest of its wording is
    // free to change.
    QTest::addColumn<QString>("reason");
    QTest::newRow("31 characters") << QString(31, u'z') << QStringLiteral("at least 32");
    // Mean of the first 32 is 254: lowering by 156 takes "a" (97) below 0.
    QTest::newRow("code below zero") << QString(32, QChar(0xFE)) + u'a'
                                     << QStringLiteral("Lowering by 156 would take character 33 (code 97)");
}

// The note says why; the text, the labels and the undo history stay as they
// were after the Reduce Cipher before.
void LensorWindowTest::refusedReductionSaysWhy()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    Fixture f;
    f.dialogs.fileAnswers = {f.writeText("in.txt", fortyCharacters())};
    f.click("cmdLoad");
    f.click("cmdReducer");
    // Makes sure the labels were filled once. Otherwise finding them empty after the refusal would
    // prove nothing about Clear Screen and the refused press.
    QVERIFY(!f.codeLabels().contains(QString()));
    QCOMPARE(f.label("lblAdv"), QStringLiteral("5"));
    f.click("cmdClear");
    typeText(f.text(), typed);
    const QByteArray before = f.text()->bytes();
    QTextDocument* document = f.text()->document();
    // Taken after the typing, so that a step added by the refused press alone would show.
    const int steps = document->availableUndoSteps();

    f.click("cmdReducer");
    QVERIFY2(f.statusNote().contains(reason), qPrintable(f.statusNote()));
    QCOMPARE(f.text()->bytes(), before);
    // The labels stay as Clear Screen left them, empty, and are not filled with the codes of the
    // refused text.
    QCOMPARE(f.codeLabels(), QStringList(32, QString()));
    QCOMPARE(f.label("lblAdv"), QStringLiteral("5"));
    QCOMPARE(f.label("lblLen"), QStringLiteral("40"));
    QCOMPARE(document->availableUndoSteps(), steps);
    // A refusal is told in the status note. No message box may open for it.
    QVERIFY(f.dialogs.messages.isEmpty());
}

void LensorWindowTest::loadFailureOrCancelChangesNothing()
{
    Fixture f;
    f.dialogs.fileAnswers = {f.writeText("in.txt", fortyCharacters())};
    f.click("cmdLoad");
    f.click("cmdReducer");
    const QByteArray shown = f.text()->bytes();
    const QStringList codes = f.codeLabels();

    const QString missing = f.folder.path("missing.txt");
    // The first answer names a file that does not exist, the second stands for a cancelled dialog.
    f.dialogs.fileAnswers = {missing, std::nullopt};
    f.click("cmdLoad");
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors[0].contains(missing), qPrintable(f.dialogs.errors[0]));
    // Trying to open a missing file for reading must not create it.
    QVERIFY(!QFile::exists(missing));
    f.click("cmdLoad");
    // Still one error, the one from the missing file: cancelling is not a failure.
    QCOMPARE(f.dialogs.errors.size(), 1);

    QCOMPARE(f.text()->bytes(), shown);
    QCOMPARE(f.codeLabels(), codes);
    QCOMPARE(f.label("lblLen"), QStringLiteral("40"));
    QCOMPARE(f.label("lblAdv"), QStringLiteral("5"));

    // An empty record is a successful load, in contrast to the two above: the length becomes 0,
    // and the codes of the last reduction stay.
    f.dialogs.fileAnswers = {f.writeText("empty.txt", QByteArray())};
    f.click("cmdLoad");
    QCOMPARE(f.label("lblLen"), QStringLiteral("0"));
    QCOMPARE(f.codeLabels(), codes);
}

void LensorWindowTest::saveFailuresWriteNothing()
{
    Fixture f;
    const QString old = f.writeText("old.txt", "previous text");
    // One character more than the 65,535 that the error message names as the limit.
    QApplication::clipboard()->setText(QString(65536, u'k'));
    f.text()->setFocus();
    QTest::keyClick(f.text(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.window.reducer().text().size(), 65536);

    // One answer names a file that exists, one a new file, and the last cancels.
    f.dialogs.fileAnswers = {old, f.folder.path("new.txt"), std::nullopt};
    f.click("cmdSave");
    f.click("cmdSave");
    QCOMPARE(f.dialogs.errors.size(), 2);
    QVERIFY2(f.dialogs.errors[0].contains(old) && f.dialogs.errors[0].contains(QStringLiteral("65,535")),
             qPrintable(f.dialogs.errors[0]));
    // The old file must still hold its earlier record, so the length has to be checked before the
    // file is opened for writing.
    QCOMPARE(f.folder.read("old.txt"), Records::encode(TextRecord{"previous text"}));

    f.click("cmdSave");
    QCOMPARE(f.dialogs.errors.size(), 2);
    // The refused save to new.txt must not leave even an empty file behind.
    QCOMPARE(QDir(f.folder.path(QString())).entryList(QDir::Files), QStringList{"old.txt"});
}

void LensorWindowTest::histogramUnderTheTextFollowsLoadReduceAndClear()
{
    Fixture f;
    // Made on first use: a Clear Screen before any Load does not make it.
    f.click("cmdClear");
    QVERIFY(!f.window.findChild<CodeHistogram*>());

    const QByteArray text = fortyCharacters();
    f.dialogs.fileAnswers = {f.writeText("in.txt", text)};
    f.click("cmdLoad");
    auto* histogram = f.window.findChild<CodeHistogram*>(QStringLiteral("chtHistogram"));
    QVERIFY(histogram);
    QVERIFY(histogram->isVisible());
    // Reads the counts back from the chart widget, so the comparison covers what is drawn and not
    // just the reducer's figures.
    const auto shown = [histogram] {
        QList<qsizetype> counts;
        for (int code = 0; code < 256; ++code)
            counts << histogram->countShown(code);
        return counts;
    };
    QList<qsizetype> expected(256, 0);
    for (char ch : text)
        ++expected[uchar(ch)];
    QCOMPARE(shown(), expected);
    // Checks the expected list itself: "lb" is repeated 16 times and the tail has no "l".
    QCOMPARE(expected[uchar('l')], 16);
    QStringList axisTitles;
    for (QAbstractAxis* axis : histogram->chart()->axes())
        axisTitles << axis->titleText();
    QCOMPARE(axisTitles, QStringList({QStringLiteral("Character code"), QStringLiteral("Number of characters")}));

    // Under the text box, right of the buttons.
    const QRect textBox(f.text()->mapTo(&f.window, QPoint()), f.text()->size());
    const QPoint histogramAt = histogram->mapTo(&f.window, QPoint());
    QVERIFY(histogramAt.y() >= textBox.bottom());
    QCOMPARE(histogramAt.x(), textBox.x());
    QVERIFY(f.window.findChild<QPushButton*>("cmdLoad")->mapTo(&f.window, QPoint()).x() < textBox.x());

    f.click("cmdReducer");
    // This local list hides the function lowered() for the rest of the test. Taking off 5 keeps
    // the index in range, as the smallest code in the text is 10.
    QList<qsizetype> lowered(256, 0);
    for (char ch : text)
        ++lowered[uchar(ch) - 5];
    QCOMPARE(shown(), lowered);

    f.click("cmdClear");
    QCOMPARE(shown(), QList<qsizetype>(256, 0));
    // Clear Screen empties the chart that is there; it must neither remove it nor add a second
    // one.
    QCOMPARE(f.window.findChildren<CodeHistogram*>().size(), 1);
}

namespace {

QList<qsizetype> countsOf(const QByteArray& text)
{
    QList<qsizetype> counts(256, 0);
    for (char ch : text)
        ++counts[uchar(ch)];
    return counts;
}

// Lists all 256 codes, in the same form as countsOf(), so that the two can be compared directly.
QList<qsizetype> countsShown(const CodeHistogram& histogram)
{
    QList<qsizetype> counts;
    for (int code = 0; code < 256; ++code)
        counts << histogram.countShown(code);
    return counts;
}

// The upper end of the count axis. It relies on the first vertical axis of the chart being a
// QValueAxis.
double countAxisTop(const CodeHistogram& histogram)
{
    return qobject_cast<QValueAxis*>(histogram.chart()->axes(Qt::Vertical).value(0))->max();
}

}

// The chart changes only the bars and the axis that a step changes: undo and
// redo must still bring back every bar, and the same counts always get the
// same count axis.
void LensorWindowTest::histogramFollowsUndoAndRedo()
{
    Fixture f;
    // Lowered by 5, the 60 "k" become "f" and the 32 "g" become "b".
    const QByteArray loaded = QByteArray(32, 'g') + QByteArray(60, 'k');
    const QByteArray reduced = QByteArray(32, 'b') + QByteArray(60, 'f');
    const QByteArray shortText = "a few";
    f.dialogs.fileAnswers = {f.writeText("long.txt", loaded), f.writeText("short.txt", shortText)};
    f.click("cmdLoad");
    auto* histogram = f.window.findChild<CodeHistogram*>(QStringLiteral("chtHistogram"));
    QVERIFY(histogram);
    // The highest bar is 60 before and after the reduction, since lowering moves the bars without
    // changing their heights. One axis top therefore serves for both texts.
    const double longTop = countAxisTop(*histogram);
    QVERIFY(longTop >= 60);

    const auto undo = [&f] { QTest::keyClick(f.text(), Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [&f] { QTest::keyClick(f.text(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };
    // A failed QCOMPARE leaves just this lambda, so the steps after it still run.
    const auto check = [histogram](const QByteArray& text, double top) {
        QCOMPARE(countsShown(*histogram), countsOf(text));
        QCOMPARE(countAxisTop(*histogram), top);
    };

    f.click("cmdReducer");
    check(reduced, longTop);
    f.click("cmdClear");
    // The top for an empty text is not known yet, so it is compared with itself here and this call
    // tests the bars alone. The value is kept below for the later checks.
    check(QByteArray(), countAxisTop(*histogram));
    const double emptyTop = countAxisTop(*histogram);
    QVERIFY(emptyTop < 10);
    undo();
    check(reduced, longTop);
    undo();
    check(loaded, longTop);
    redo();
    check(reduced, longTop);
    redo();
    check(QByteArray(), emptyTop);

    f.click("cmdLoad");
    // Each character of "a few" occurs once, so the highest bar is 1 and the axis is expected to
    // be the same as for the empty text.
    check(shortText, emptyTop);
    undo();
    check(QByteArray(), emptyTop);
    // From here the undo goes back past the second Load into the steps before it: first Clear
    // Screen, then Reduce Cipher.
    undo();
    check(reduced, longTop);
    undo();
    check(loaded, longTop);
}

QTEST_MAIN(LensorWindowTest)
#include "tst_frmLensor.moc"
