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
// Two figures per run: the wall-clock time, and the processor time of the
// window's thread, which leaves out the time other programs on a busy
// machine take from it. The goal is 16 ms, one frame.

#include "ControlNames.h"
#include "DigitKey.h"
#include "RecordFile.h"
#include "RecordingPrinter.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "ByteTextEdit.h"
#include "frmVexlore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <functional>

namespace {

constexpr qsizetype kMessageLength = 65535;
constexpr double kGoalMilliseconds = 16.0;

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Words with blanks between them, and a line break after about every
// lineLength characters (none when lineLength is 0).
QByteArray prose(int lineLength)
{
    const QByteArray words[] = {"the", "cipher", "at", "noon", "river", "and", "a", "ledger", "bridge", "wait"};
    QByteArray plain;
    int line = 0;
    for (int i = 0; plain.size() < kMessageLength; ++i) {
        const QByteArray& word = words[(i * 7 + i / 3) % 10];
        plain += word;
        line += int(word.size()) + 1;
        if (lineLength > 0 && line > lineLength) {
            plain += "\r\n";
            line = 0;
        } else {
            plain += ' ';
        }
    }
    plain.truncate(kMessageLength);
    return plain;
}

// Prose-like lines of about 70 characters, enciphered with a 16-digit key:
// the line breaks turn into other control codes, so the ciphertext is one
// paragraph of 65,535 characters with a blank only here and there.
QByteArray ciphertext()
{
    return DigitKey::encipher(prose(70), DigitKey::shiftValues("3141592653589793")).text;
}

// One paragraph of letters and digits: a single word the box must break.
QByteArray lineWithoutBlanks()
{
    QByteArray line(kMessageLength, Qt::Uninitialized);
    for (qsizetype i = 0; i < line.size(); ++i)
        line[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"[i % 62];
    return line;
}

struct Timing {
    double wall;
    double cpu;
};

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

    // Whatever a click leaves for the event loop: layout requests and the
    // repaint of what changed, without waiting for the platform's frame timer.
    // The update request goes to the window's widget, which paints what is
    // marked dirty (sent to the platform window it would repaint everything).
    void windowUpdated()
    {
        QCoreApplication::sendPostedEvents();
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_window, &update);
        QCoreApplication::sendPostedEvents();
    }

    Timing time(const std::function<void()>& action)
    {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMilliseconds();
        action();
        windowUpdated();
        return {timer.nsecsElapsed() / 1e6, threadCpuMilliseconds() - cpuStart};
    }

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
        QList<double> walls;
        QList<double> cpus;
        // The first run, not counted, fills the font and glyph caches.
        prepare();
        time(action);
        for (int i = 0; i < repetitions; ++i) {
            prepare();
            windowUpdated();
            const Timing timing = time(action);
            walls << timing.wall;
            cpus << timing.cpu;
        }
        std::sort(walls.begin(), walls.end());
        std::sort(cpus.begin(), cpus.end());
        const bool ok = cpus.last() <= kGoalMilliseconds;
        std::printf("%-30s %8.2f %8.2f %8.2f %8.2f   %s\n", name, walls[walls.size() / 2], walls.last(),
                    cpus[cpus.size() / 2], cpus.last(), ok ? "ok" : "OVER");
        return ok;
    }

private:
    frmVexlore& m_window;
};

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
}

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
            if (window.workbench().message().size() > kMessageLength)
                QTest::keyClick(box, Qt::Key_Backspace);
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(int(std::min<qsizetype>(position, box->document()->characterCount() - 1)));
            box->setTextCursor(cursor);
        };
    };
    const auto keystroke = [&] { QTest::keyClick(box, Qt::Key_X); };
    bool allOk = true;
    allOk &= bench.report("Keystroke at the end", keystroke, repetitions, typeAt(kMessageLength));
    allOk &= bench.report("Keystroke in the middle", keystroke, repetitions, typeAt(kMessageLength / 2));
    if (window.workbench().message().size() != kMessageLength + 1)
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
        typeAt(kMessageLength / 2)();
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
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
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

    std::printf("%lld characters, %d runs each, milliseconds from key press or click to window updated"
                " (load average %s)\n",
                qlonglong(kMessageLength), repetitions, loadAverage().constData());
    std::printf("%-30s %17s %17s\n", "", "wall clock", "processor");
    std::printf("%-30s %8s %8s %8s %8s\n", "command", "median", "slowest", "median", "slowest");

    bool allOk = true;
    allOk &= reportMessage(window, dialogs, printer, bench, "Ciphertext, one paragraph", ciphertext(), repetitions);
    allOk &= reportMessage(window, dialogs, printer, bench, "Prose with blanks, one paragraph", prose(0), repetitions);
    allOk &= reportMessage(window, dialogs, printer, bench, "One line without blanks", lineWithoutBlanks(),
                           repetitions);
    std::printf("%s\n", allOk ? "every keystroke and command within 16 ms of processor time"
                              : "some keystroke or command took more than 16 ms of processor time");
    reportHistoryMemory(window, dialogs, bench, ciphertext());
    return allOk ? 0 : 1;
}
