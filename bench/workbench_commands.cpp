// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a keystroke in the message box and every workbench command on a
// message of 65,535 characters, from the key press or the click on its button
// to the window repainted, with the real window on the offscreen platform;
// then Undo and Redo of the commands, and the memory the history takes.
// Each is timed on three messages: a ciphertext, prose with blanks, and one
// line without a blank, which the box can only break inside the word.
// Run by hand: bench_workbench_commands [repetitions]
//
// Two figures per run, wall clock and processor time (StepTiming); the goal
// is 16 ms, one frame.

#include "ControlNames.h"
#include "RecordFile.h"
#include "RecordingPrinter.h"
#include "SampleTexts.h"
#include "ScriptedDialogs.h"
#include "StepTiming.h"
#include "TempFolder.h"
#include "ByteTextEdit.h"
#include "frmVexlore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <functional>

namespace {

using SampleTexts::kLength;
using StepTiming::Timing;

constexpr int kNameWidth = 30;

class Bench {
public:
    explicit Bench(frmVexlore& window) : m_window(window) { }

    QPushButton* button(const QString& name) const
    {
        auto* found = m_window.findChild<QPushButton*>(name);
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    }

    void windowUpdated() { StepTiming::windowUpdated(m_window); }

    bool report(const char* name, const QString& buttonName, int repetitions,
                const std::function<void()>& prepare = [] {})
    {
        QPushButton* target = button(buttonName);
        return report(name, [target] { QTest::mouseClick(target, Qt::LeftButton); }, repetitions, prepare);
    }

    // Runs prepare (not timed) and the action (timed) the given number of
    // times after one run to warm up; prints the median and slowest of both
    // figures.
    bool report(const char* name, const std::function<void()>& action, int repetitions,
                const std::function<void()>& prepare)
    {
        // The first run, not counted, fills the font and glyph caches.
        prepare();
        StepTiming::time(m_window, action);
        QList<Timing> timings;
        for (int i = 0; i < repetitions; ++i) {
            prepare();
            timings << StepTiming::time(m_window, action);
        }
        return StepTiming::printFigures(name, timings, kNameWidth);
    }

private:
    frmVexlore& m_window;
};

// Loads the message through the Load button and times a keystroke at its end
// and in its middle, then every command.
bool reportMessage(frmVexlore& window, ScriptedDialogs& dialogs, RecordingPrinter& printer, Bench& bench,
                   const char* title, const QByteArray& message, int repetitions)
{
    TempFolder folder;
    if (!RecordFile::save(folder.path("message.txt"), TextRecord{message}).isEmpty())
        qFatal("the message was not saved");
    dialogs.fileAnswers << folder.path("message.txt");
    QTest::mouseClick(bench.button("cmdLoad"), Qt::LeftButton);
    if (window.workbench().message() != message)
        qFatal("the message was not loaded");
    // The file's bit strength replaces the box's, so the key period is set after the Load.
    auto* bits = window.findChild<QComboBox*>("cboBits");
    bits->setCurrentIndex(bits->findText("128 Bit Encryption"));
    window.tickTimer();
    bench.windowUpdated();
    std::printf("\n%s\n", title);

    auto* box = window.findChild<ByteTextEdit*>("rtfMessage");
    const auto typeAt = [&](qsizetype position) {
        return [&, position] {
            if (window.workbench().message().size() > kLength)
                QTest::keyClick(box, Qt::Key_Backspace);
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(int(std::min<qsizetype>(position, box->document()->characterCount() - 1)));
            box->setTextCursor(cursor);
        };
    };
    const auto keystroke = [&] { QTest::keyClick(box, Qt::Key_X); };
    bool allOk = true;
    allOk &= bench.report("Keystroke at the end", keystroke, repetitions, typeAt(kLength));
    allOk &= bench.report("Keystroke in the middle", keystroke, repetitions, typeAt(kLength / 2));
    if (window.workbench().message().size() != kLength + 1)
        qFatal("the keystrokes did not reach the message");
    typeAt(0)();

    const auto click = [&](const QString& name) { bench.button(name)->click(); };
    const auto setCounters = [&] {
        click("cmdStartOver");
        for (int position = 1; position <= 16; ++position)
            click(ControlNames::minusButtonName(position));
    };
    allOk &= bench.report("#1 Minus (period 16)", ControlNames::minusButtonName(1), repetitions);
    allOk &= bench.report("#1 Plus (period 16)", ControlNames::plusButtonName(1), repetitions);
    allOk &= bench.report("#40 Plus", ControlNames::plusButtonName(40), repetitions);
    allOk &= bench.report("Apply Digits and Decipher", "cmdApply", repetitions, setCounters);
    if (window.workbench().message() == message)
        qFatal("Apply changed nothing: %s", qPrintable(window.statusBar()->currentMessage()));
    allOk &= bench.report("Start Over", "cmdStartOver", repetitions, [&] { click("cmdReverse"); });
    allOk &= bench.report("Skip Set", "cmdSettwo", repetitions);
    allOk &= bench.report("Reverse", "cmdReverse", repetitions);
    allOk &= bench.report("Transposition Code", "cmdCode", repetitions, [&] { click("cmdStartOver"); });
    allOk &= bench.report("Transposition Decode", "cmdDecode", repetitions, [&] { click("cmdStartOver"); });
    const int printed = printer.documentsEnded;
    allOk &= bench.report("Print", "cmdPrint", repetitions);
    if (printer.documentsEnded != printed + repetitions + 1)
        qFatal("the listing was not printed");

    // Undo takes back the step the preparation took; Redo does it again.
    QAction* undo = window.findChild<QAction*>("mnuUndo");
    QAction* redo = window.findChild<QAction*>("mnuRedo");
    const auto reportUndoRedo = [&](const QString& name, const std::function<void()>& step) {
        const auto undone = [&] {
            step();
            undo->trigger();
        };
        bool ok = bench.report(qPrintable("Undo " + name), [&] { undo->trigger(); }, repetitions, step);
        ok &= bench.report(qPrintable("Redo " + name), [&] { redo->trigger(); }, repetitions, undone);
        return ok;
    };
    allOk &= reportUndoRedo("#1 Minus", [&] { click(ControlNames::minusButtonName(1)); });
    allOk &= reportUndoRedo("Apply", [&] {
        setCounters();
        click("cmdApply");
    });
    allOk &= reportUndoRedo("Start Over", [&] {
        click("cmdReverse");
        click("cmdStartOver");
    });
    allOk &= reportUndoRedo("Reverse", [&] { click("cmdReverse"); });
    allOk &= reportUndoRedo("Transposition Code", [&] { click("cmdCode"); });
    allOk &= reportUndoRedo("Typing", [&] {
        typeAt(kLength / 2)();
        keystroke();
    });
    return allOk;
}

double heapMegabytes()
{
    return mallinfo2().uordblks / 1048576.0;
}

double residentMegabytes()
{
    return StepTiming::residentKilobytes() / 1024.0;
}

// The memory the history holds after many steps on a message of 65,535
// characters: the heap in use grows by what the steps keep.
void reportHistoryMemory(frmVexlore& window, ScriptedDialogs& dialogs, Bench& bench, const QByteArray& message)
{
    TempFolder folder;
    if (!RecordFile::save(folder.path("message.txt"), WorkbenchRecord{message, "128 Bit Encryption", 0}).isEmpty())
        qFatal("the message was not saved");
    dialogs.fileAnswers << folder.path("message.txt");
    QTest::mouseClick(bench.button("cmdLoad"), Qt::LeftButton);
    window.tickTimer();
    const auto* history = window.findChild<QUndoStack*>();
    const auto click = [&](const QString& name) { bench.button(name)->click(); };

    std::printf("\nMemory of the history (heap in use, resident set), megabytes\n");
    std::printf("%-44s %8.1f %8.1f\n", "after Load", heapMegabytes(), residentMegabytes());
    const double clicksStart = heapMegabytes();
    // Every position in turn, up one round and down the next, so that no
    // slot drifts to the end of the code range and every click is a step.
    for (int i = 0; i < 10000; ++i) {
        const int position = 1 + (i * 7) % 57;
        click((i / 57) % 2 ? ControlNames::minusButtonName(position) : ControlNames::plusButtonName(position));
    }
    const qsizetype clickSteps = history->count();
    std::printf("%-44s %8.1f %8.1f   %.0f bytes a step (%lld steps)\n", "after 10,000 shift clicks", heapMegabytes(),
                residentMegabytes(), (heapMegabytes() - clicksStart) * 1048576.0 / std::max<qsizetype>(1, clickSteps),
                qlonglong(clickSteps));

    const double rewritesStart = heapMegabytes();
    const qsizetype rewritesFirst = history->count();
    for (int i = 0; i < 100; ++i) {
        click("cmdStartOver");
        click(ControlNames::minusButtonName(1 + i % 16));
        click("cmdApply");
        click("cmdReverse");
    }
    std::printf("%-44s %8.1f %8.1f   %.0f kilobytes a cycle (%lld steps)\n",
                "after 100 x (Start Over, click, Apply, Reverse)", heapMegabytes(), residentMegabytes(),
                (heapMegabytes() - rewritesStart) * 1024.0 / 100, qlonglong(history->count() - rewritesFirst));
    dialogs.fileAnswers << folder.path("message.txt");
    QTest::mouseClick(bench.button("cmdLoad"), Qt::LeftButton);
    std::printf("%-44s %8.1f %8.1f\n", "after Load again (a new history)", heapMegabytes(), residentMegabytes());
}

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    frmVexlore window(dialogs, printer);
    window.resize(1920, 1040);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");

    Bench bench(window);

    StepTiming::printHeader(kLength, repetitions, kNameWidth);

    bool allOk = true;
    allOk &= reportMessage(window, dialogs, printer, bench, "Ciphertext, one paragraph", SampleTexts::ciphertext(),
                           repetitions);
    allOk &= reportMessage(window, dialogs, printer, bench, "Prose with blanks, one paragraph", SampleTexts::prose(0),
                           repetitions);
    allOk &= reportMessage(window, dialogs, printer, bench, "One line without blanks",
                           SampleTexts::lineWithoutBlanks(), repetitions);
    std::printf("%s\n", allOk ? "every keystroke and command within 16 ms of processor time"
                              : "some keystroke or command took more than 16 ms of processor time");
    reportHistoryMemory(window, dialogs, bench, SampleTexts::ciphertext());
    return allOk ? 0 : 1;
}
